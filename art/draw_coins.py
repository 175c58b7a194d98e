#!/usr/bin/env python3
# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""Draws the pile of gold coins a win shows: nine coins in a leaning stack on
the right and two lying at the lower left, on a transparent ground. It writes
the same shapes twice: as coins.svg, for the icon theme's tools and the tests,
and as coins.cpp, a table that the programs paint with no SVG parser, where
each kind of coin is one part, drawn round its own centre and placed at
every coin of that kind. Run it
to regenerate both after changing the numbers here."""

import math
from dataclasses import dataclass, field
from pathlib import Path

WIDTH, HEIGHT = 363, 291  # 5445 x 4365 twips at 15 twips to the pixel
RIM = (0xBF, 0x7F, 0x00)  # RGB(191, 127, 0)
FACE = (0xFF, 0x9F, 0x00)  # RGB(255, 159, 0)
LIGHT = (0xFF, 0xD2, 0x7F)
BLACK = (0, 0, 0)
OUTLINE = (BLACK, 1.2)


@dataclass
class Shape:
    kind: str  # Ellipse, Polygon, Band or Lines, as in art/vector_drawing.h
    at: tuple = (0, 0)
    size: tuple = (0, 0)
    depth: float = 0
    points: list = field(default_factory=list)
    fill: tuple = None
    outline: tuple = None  # (colour, width)


def number(value):
    """A coordinate as both outputs write it: one decimal, or whole."""
    return f"{value:.1f}" if isinstance(value, float) else str(value)


def star(cx, cy, outer, inner, squash):
    points = []
    for i in range(10):
        radius = outer if i % 2 == 0 else inner
        angle = -math.pi / 2 + i * math.pi / 5
        points.append((round(cx + radius * math.cos(angle), 1), round(cy + radius * squash * math.sin(angle), 1)))
    return points


def coin(rx, ry, thickness):
    """A coin lying flat, round the centre of its face; the rim hangs below."""
    squash = ry / rx
    # The rim: the coin's edge seen below the face, with short ridges on it.
    shapes = [Shape("Band", at=(-rx, 0), size=(rx, ry), depth=thickness, fill=RIM, outline=OUTLINE)]
    ridges = []
    for k in range(1, 16):
        x = -rx + 2 * rx * k / 16
        y = ry * math.sqrt(max(0.0, 1 - (x / rx) ** 2))
        ridges += [(round(x, 1), round(y + 1.5, 1)), (round(x, 1), round(y + 1.5, 1) + round(thickness - 3.0, 1))]
    shapes.append(Shape("Lines", points=ridges, outline=(BLACK, 0.8)))
    shapes.append(Shape("Ellipse", at=(0, 0), size=(rx, ry), fill=FACE, outline=OUTLINE))
    shapes.append(Shape("Ellipse", at=(0, 0), size=(round(rx * 0.78, 1), round(ry * 0.78, 1)), outline=OUTLINE))
    # The embossed star: a light edge up and left, a shadow down and right.
    outer, inner = rx * 0.42, rx * 0.17
    shapes.append(Shape("Polygon", points=star(1.2, 0.8, outer, inner, squash), fill=RIM))
    shapes.append(Shape("Polygon", points=star(-0.8, -0.6, outer, inner, squash), fill=LIGHT))
    shapes.append(Shape("Polygon", points=star(0, 0, outer, inner, squash), fill=FACE, outline=(BLACK, 0.7)))
    return shapes


# The two kinds of coin: smaller ones lying at the lower left, larger ones in
# the stack.
LYING = "lying"
STACKED = "stacked"
PARTS = {LYING: coin(52, 17, 9), STACKED: coin(58, 19, 12)}


def drawing():
    """The coins in painting order, each as its kind and the centre of its face."""
    # The two lying at the lower left, the farther one first; then the stack,
    # bottom up, each coin a little further right than the one below.
    placed = [(LYING, (56, 248)), (LYING, (140, 262))]
    placed += [(STACKED, (272 + level * 4, 258 - level * 21)) for level in range(9)]
    return placed


def moved(shape, dx, dy):
    """The shape with its place moved by (dx, dy), rounded as the outputs write it."""
    def point(p):
        return (round(p[0] + dx, 1), round(p[1] + dy, 1))

    return Shape(shape.kind, at=point(shape.at), size=shape.size, depth=shape.depth,
                 points=[point(p) for p in shape.points], fill=shape.fill, outline=shape.outline)


def flat(placed):
    """Every shape of the drawing, in painting order, at its place."""
    return [moved(shape, x, y) for kind, (x, y) in placed for shape in PARTS[kind]]


# --- coins.svg ---------------------------------------------------------------

def svg_colour(colour):
    return "#000" if colour == BLACK else "#" + "".join(f"{c:02x}" for c in colour)


def svg_paint(shape):
    paint = f'fill="{svg_colour(shape.fill)}"' if shape.fill else 'fill="none"'
    if shape.outline:
        colour, width = shape.outline
        stroke = f'stroke="{svg_colour(colour)}" stroke-width="{width}"'
        # Lines have nothing to fill; the SVG names its stroke first there.
        paint = f"{stroke} {paint}" if shape.kind == "Lines" else f"{paint} {stroke}"
    return paint


def svg_element(shape):
    if shape.kind == "Band":
        (x, y), (rx, ry) = shape.at, shape.size
        return (f'<path d="M{x:.1f},{y:.1f} v{shape.depth} a{rx},{ry} 0 0 0 {2 * rx},0 v{-shape.depth} z" '
                f"{svg_paint(shape)}/>")
    if shape.kind == "Lines":
        pairs = zip(shape.points[::2], shape.points[1::2])
        d = " ".join(f"M{a[0]:.1f},{a[1]:.1f} v{b[1] - a[1]:.1f}" for a, b in pairs)
        return f'<path d="{d}" {svg_paint(shape)}/>'
    if shape.kind == "Ellipse":
        (cx, cy), (rx, ry) = shape.at, shape.size
        return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" {svg_paint(shape)}/>'
    points = " ".join(f"{x:.1f},{y:.1f}" for x, y in shape.points)
    return f'<polygon points="{points}" {svg_paint(shape)}/>'


def svg(shapes):
    body = "\n  ".join(svg_element(shape) for shape in shapes)
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
        f'viewBox="0 0 {WIDTH} {HEIGHT}">\n'
        "  <title>A pile of gold coins</title>\n"
        f"  {body}\n"
        "</svg>\n"
    )


# --- coins.cpp ---------------------------------------------------------------

def cpp_point(point):
    return f"{{{point[0]:.1f}f, {point[1]:.1f}f}}"


def cpp_colour(colour):
    return "{" + ", ".join(f"0x{c:02x}" for c in colour) + "}"


def cpp_shape(shape, name):
    fields = [f".kind = ShapeKind::{shape.kind}"]
    if shape.kind in ("Band", "Ellipse"):
        fields += [f".at = {cpp_point(shape.at)}", f".size = {cpp_point(shape.size)}"]
    if shape.depth:
        fields.append(f".depth = {shape.depth:.1f}f")
    if shape.points:
        fields.append(f".points = {name}")
    if shape.fill:
        fields.append(f".fill = DrawingColour{cpp_colour(shape.fill)}")
    if shape.outline:
        colour, width = shape.outline
        fields.append(f".outline = Outline{{{cpp_colour(colour)}, {width}f}}")
    return "    Shape{" + ", ".join(fields) + "},"


def cpp(placed):
    tables = []
    for kind, shapes in PARTS.items():
        rows = []
        for index, shape in enumerate(shapes):
            name = f"{kind}Points{index}"
            if shape.points:
                tables.append(f"constexpr DrawingPoint {name}[] = {{" + ", ".join(cpp_point(p) for p in shape.points)
                              + "};")
            rows.append(cpp_shape(shape, name))
        tables.append(f"constexpr Shape {kind}Shapes[] = {{\n" + "\n".join(rows) + "\n};")
        tables.append(f"constexpr DrawingPart {kind}{{.shapes = {kind}Shapes}};\n")
    places = "\n".join(f"    PlacedPart{{.part = &{kind}, .at = {cpp_point((float(x), float(y)))}}},"
                       for kind, (x, y) in placed)
    # The written file's header, not this one's: reuse is to read past it.
    # REUSE-IgnoreStart
    header = (
        "// SPDX-FileCopyrightText: Copyright the Karvell authors\n"
        "// SPDX-License-Identifier: MIT\n\n"
    )
    # REUSE-IgnoreEnd
    return (
        header
        + "// Written by art/draw_coins.py, with coins.svg: change the numbers there.\n"
        '#include "art/coins.h"\n\n'
        "namespace karvell {\n"
        "namespace {\n\n"
        "// clang-format off\n"
        "// A table of points reads best as bare pairs, without .x = and .y = at each.\n"
        "// NOLINTBEGIN(modernize-use-designated-initializers)\n"
        + "\n".join(tables) + "\n"
        "constexpr PlacedPart coins[] = {\n" + places + "\n};\n"
        "// NOLINTEND(modernize-use-designated-initializers)\n"
        "// clang-format on\n\n"
        "} // namespace\n\n"
        f"constexpr VectorDrawing coinsDrawing{{.width = {WIDTH}, .height = {HEIGHT}, .parts = coins}};\n\n"
        "} // namespace karvell\n"
    )


if __name__ == "__main__":
    here = Path(__file__).parent
    placed = drawing()
    (here / "coins.svg").write_text(svg(flat(placed)))
    (here / "coins.cpp").write_text(cpp(placed))
