#!/usr/bin/env python3
# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""Draws coins.svg, the pile of gold coins a win shows: nine coins in a
leaning stack on the right and two lying at the lower left, on a transparent
ground. Run it to regenerate the drawing after changing the numbers here."""

import math
from pathlib import Path

WIDTH, HEIGHT = 363, 291  # 5445 x 4365 twips at 15 twips to the pixel
RIM = "#bf7f00"  # RGB(191, 127, 0)
FACE = "#ff9f00"  # RGB(255, 159, 0)
OUTLINE = 'stroke="#000" stroke-width="1.2"'


def star(cx, cy, outer, inner, squash):
    points = []
    for i in range(10):
        radius = outer if i % 2 == 0 else inner
        angle = -math.pi / 2 + i * math.pi / 5
        points.append(f"{cx + radius * math.cos(angle):.1f},{cy + radius * squash * math.sin(angle):.1f}")
    return " ".join(points)


def coin(cx, cy, rx, ry, thickness):
    """A coin lying flat: cy is the centre of its face, the rim hangs below."""
    squash = ry / rx
    parts = [
        # The rim: the coin's edge seen below the face.
        f'<path d="M{cx - rx:.1f},{cy:.1f} v{thickness} a{rx},{ry} 0 0 0 {2 * rx},0 v{-thickness} z" '
        f'fill="{RIM}" {OUTLINE}/>'
    ]
    ridges = []
    for k in range(1, 16):
        x = cx - rx + 2 * rx * k / 16
        y = cy + ry * math.sqrt(max(0.0, 1 - ((x - cx) / rx) ** 2))
        ridges.append(f"M{x:.1f},{y + 1.5:.1f} v{thickness - 3:.1f}")
    parts.append(f'<path d="{" ".join(ridges)}" stroke="#000" stroke-width="0.8" fill="none"/>')
    parts.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{FACE}" {OUTLINE}/>')
    parts.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx * 0.78:.1f}" ry="{ry * 0.78:.1f}" '
                 f'fill="none" {OUTLINE}/>')
    # The embossed star: a light edge up and left, a shadow down and right.
    outer, inner = rx * 0.42, rx * 0.17
    parts.append(f'<polygon points="{star(cx + 1.2, cy + 0.8, outer, inner, squash)}" fill="{RIM}"/>')
    parts.append(f'<polygon points="{star(cx - 0.8, cy - 0.6, outer, inner, squash)}" fill="#ffd27f"/>')
    parts.append(f'<polygon points="{star(cx, cy, outer, inner, squash)}" fill="{FACE}" '
                 f'stroke="#000" stroke-width="0.7"/>')
    return "\n  ".join(parts)


def drawing():
    coins = []
    # The two lying at the lower left, the farther one first.
    coins.append(coin(56, 248, 52, 17, 9))
    coins.append(coin(140, 262, 52, 17, 9))
    # The stack, bottom up, each coin a little further right than the one below.
    for level in range(9):
        coins.append(coin(272 + level * 4, 258 - level * 21, 58, 19, 12))
    body = "\n  ".join(coins)
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
        f'viewBox="0 0 {WIDTH} {HEIGHT}">\n'
        "  <title>A pile of gold coins</title>\n"
        f"  {body}\n"
        "</svg>\n"
    )


if __name__ == "__main__":
    Path(__file__).with_name("coins.svg").write_text(drawing())
