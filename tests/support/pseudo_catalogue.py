# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""Writes the tests' pseudo-language: the program's translation template
with each text translated as itself in brackets, ⟦like this⟧, its
placeholders kept, so that a test sees at once which of the program's
words went through translation.

usage: pseudo_catalogue.py TEMPLATE_TS OUTPUT_TS
"""

import sys
import xml.etree.ElementTree as ElementTree


def main(template, output):
    tree = ElementTree.parse(template)
    tree.getroot().set("language", "qps")
    for message in tree.getroot().iter("message"):
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        translation.text = f"⟦{message.findtext('source')}⟧"
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(*sys.argv[1:])
