# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""The buttons a window manager draws at the right of a title bar, read from
the screen's pixels, so that the suite can count them and press the close
box whatever the manager and its theme.

The title bar is the frame's top extent. Most of its right third is plain
background, one column much like the next; every run of columns that differ
from the commonest one is a button's glyph. The title itself stands further
left (centred or at the left), and the frame's right border is left out,
as are runs that reach the frame's top edge: a rounded corner, where the
screen behind shows through, not a button.
"""

import os
from collections import Counter

from rig.images import read_ppm
from rig.layouts import Rect

# How far a channel may stray from the background before a pixel counts as
# drawn on it, and how many such pixels make a column part of a button.
INK_LEVEL = 24
INK_PIXELS = 2


def title_buttons(game):
    """The buttons at the right of the title bar of a game's window, as last
    read, right to left, each as the rectangle of its glyph in root
    coordinates; empty with no title bar. Read from the frame window, not the
    root, which an Xwayland server leaves without pixels of its own."""
    frame, window = game.frame, game.frame_window
    _, right, top, _ = game.extents
    width = frame.w // 3
    if top < 4 or width < 8:
        return []
    path = os.path.join(game.session.scratch, "title-bar.ppm")
    game.session.ask(f"grab {game.frame_id} {frame.right - width - window.x} {frame.y - window.y} {width} {top} {path}")
    w, h, pixels = read_ppm(path)
    os.remove(path)
    columns = [tuple(pixels[(y * w + x) * 3 : (y * w + x) * 3 + 3] for y in range(h)) for x in range(w)]
    background = Counter(columns).most_common(1)[0][0]

    def inked_rows(x):
        return [y for y in range(h) if max(abs(a - b) for a, b in zip(columns[x][y], background[y])) > INK_LEVEL]

    buttons, run = [], []
    for x in range(w - 1 - right, -1, -1):  # right to left, inside the right border
        rows = inked_rows(x)
        if len(rows) >= INK_PIXELS:
            run.append((x, rows))
            continue
        if run:
            buttons.append(run)
            run = []
    if run:
        buttons.append(run)

    def glyph(run):
        xs = [x for x, _ in run]
        ys = [y for _, rows in run for y in rows]
        left, bottom = min(xs), max(ys)
        return Rect(frame.right - width + left, frame.y + min(ys), max(xs) - left + 1, bottom - min(ys) + 1)

    return [glyph(run) for run in buttons if min(y for _, rows in run for y in rows) > 0]
