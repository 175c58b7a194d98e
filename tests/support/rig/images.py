# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""The probe's grabs, binary PPM files, read, and written out as PNG for the
screenshots and the pictures a failing run keeps."""

import struct
import zlib


def read_ppm(path):
    """Answers the width, the height and the RGB bytes of an 8-bit binary PPM."""
    with open(path, "rb") as source:
        data = source.read()
    magic, width, height, depth, pixels = data.split(maxsplit=4)
    if magic != b"P6" or depth != b"255":
        raise ValueError(f"{path} is not an 8-bit binary PPM")
    return int(width), int(height), pixels


def write_png(path, width, height, rgb):
    rows = b"".join(b"\0" + rgb[y * width * 3 : (y + 1) * width * 3] for y in range(height))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 6))
                  + chunk(b"IEND", b""))
