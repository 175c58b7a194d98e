# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""The probe's grabs, binary PPM files, read, and written out as PNG for the
screenshots and the pictures a failing run keeps."""

from PIL import Image


def read_ppm(path):
    """Answers the width, the height and the RGB bytes of an 8-bit binary PPM."""
    with Image.open(path) as image:
        if image.format != "PPM" or image.mode != "RGB":
            raise ValueError(f"{path} is not an 8-bit binary PPM")
        return image.width, image.height, image.tobytes()


def ppm_to_png(ppm, png):
    with Image.open(ppm) as image:
        image.save(png, "PNG")
