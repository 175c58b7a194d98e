# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""Where each program's window and controls should be, from its layout table.

The build writes both tables as JSON (tools/layouts_json.cpp), each place
and size in twips and in pixels at 96 dots per inch; the tests run their X
servers at 96 dpi and read the pixels. Control places are in client
coordinates. Controls are found by the design's names, as the programs bind
them.
"""

import json
from dataclasses import dataclass


@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    w: int
    h: int

    @staticmethod
    def from_pixels(record):
        return Rect(record["left"], record["top"], record["width"], record["height"])

    @property
    def right(self):
        return self.x + self.w

    @property
    def bottom(self):
        return self.y + self.h

    def inset(self, by):
        return Rect(self.x + by, self.y + by, max(0, self.w - 2 * by), max(0, self.h - 2 * by))

    def intersect(self, other):
        x, y = max(self.x, other.x), max(self.y, other.y)
        right, bottom = min(self.right, other.right), min(self.bottom, other.bottom)
        return Rect(x, y, max(0, right - x), max(0, bottom - y))

    def contains(self, other):
        return self.x <= other.x and self.y <= other.y and other.right <= self.right and other.bottom <= self.bottom

    def holds_point(self, x, y):
        return self.x <= x < self.right and self.y <= y < self.bottom

    def centre(self):
        return self.x + self.w // 2, self.y + self.h // 2

    def union(self, other):
        x, y = min(self.x, other.x), min(self.y, other.y)
        return Rect(x, y, max(self.right, other.right) - x, max(self.bottom, other.bottom) - y)


@dataclass(frozen=True)
class Layout:
    frame: Rect  # the frame's place and outer size on the screen
    fixed_size: bool
    start: Rect
    fine: Rect
    title: Rect
    picture: Rect
    reels: tuple  # left, middle, right
    credit: Rect
    background: tuple = None  # the window's own colour, where the layout gives one

    def texts(self):
        return {"START": self.start, "FINE": self.fine, "title": self.title, "credit line": self.credit}

    def reel_area(self):
        left, middle, right = self.reels
        return left.union(middle).union(right)


def _layout(table):
    window = table["window"]
    boxes = {control["name"]: Rect.from_pixels(control["pixels"]) for control in table["controls"]}
    return Layout(
        frame=Rect.from_pixels(window["pixels"]),
        fixed_size=window["fixedSize"],
        start=boxes["Command1"],
        fine=boxes["Command2"],
        title=boxes["Label4"],
        picture=boxes["Image1"],
        reels=(boxes["Label1"], boxes["Label2"], boxes["Label3"]),
        credit=boxes["Label5"],
        background=tuple(window["background"]) if window["background"] else None,
    )


def read_tables(path):
    """The layout tables as the build wrote them, by program."""
    with open(path) as source:
        return json.load(source)


def read_layouts(path):
    """Each program's Layout, by program."""
    return {program: _layout(table) for program, table in read_tables(path).items()}
