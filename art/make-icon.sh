#!/bin/sh
# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

# Rebuilds smiley.ico from smiley.svg: two 32 x 32 images, one with 16 colours
# and one with 256, each with an on/off transparency mask. The result is
# committed, so building the program needs none of these tools.
# Needs: librsvg2-bin, imagemagick, icoutils.
set -eu
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rsvg-convert -w 32 -h 32 smiley.svg -o "$work/smiley.png"
for colours in 16 256; do
    # One palette entry stays free for the transparent colour of the mask.
    convert "$work/smiley.png" -channel A -threshold 50% +channel \
        -dither None -colors $((colours - 1)) "PNG8:$work/smiley-$colours.png"
done
icotool -c -b 4 "$work/smiley-16.png" -b 8 "$work/smiley-256.png" -o smiley.ico
icotool -l smiley.ico
