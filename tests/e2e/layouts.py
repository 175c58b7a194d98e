# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""Where each program's window and controls should be, from its layout table.

The layout tables in window/ store places and sizes in twips; at 96 dots per
inch there are 15 twips to a pixel. Control places are in client coordinates.
"""

from dataclasses import dataclass


@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    w: int
    h: int

    @staticmethod
    def from_twips(left, top, width, height):
        return Rect(left // 15, top // 15, width // 15, height // 15)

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


T = Rect.from_twips

LAYOUTS = {
    "karvell": Layout(
        frame=T(1185, 1770, 8040, 5325),
        fixed_size=True,
        fine=T(120, 2400, 1935, 855),
        start=T(120, 1440, 1935, 855),
        title=T(120, 120, 1935, 1095),
        picture=T(2640, 840, 5445, 4365),
        reels=(T(2520, 120, 375, 495), T(3240, 120, 375, 495), T(3960, 120, 375, 495)),
        credit=T(120, 3480, 1935, 615),
        background=(128, 128, 128),
    ),
    "gorvanta": Layout(
        frame=T(1920, 1470, 7065, 5880),
        fixed_size=False,
        fine=T(480, 4560, 1935, 975),
        start=T(480, 3240, 1935, 855),
        title=T(480, 1320, 2175, 1455),
        picture=T(5400, 3600, 5445, 4365),
        reels=(T(3600, 360, 1815, 1335), T(6960, 360, 1935, 1335), T(9960, 360, 1695, 1455)),
        credit=T(480, 7560, 2175, 615),
    ),
}
