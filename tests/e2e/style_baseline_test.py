# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""karvell's window on the X server against the stock widgets' under each
widget style installed: the naive window (bench/naive_window.cpp), the same
layout in the toolkit's plain labels and buttons, is the baseline.

Each program runs under Openbox with the style chosen as a user chooses it
(QT_STYLE_OVERRIDE). START is clicked three times and the pointer left
resting on it, as a player leaves it; once the window has held still, the
client is grabbed. In START, FINE, the title and the credit line, the ink
(the standard deviation of the grey levels; a blank box has none) and the
text's colour (the grey level of its darkest, or on a dark style lightest,
pixels) must be the baseline's: a caption missing, or drawn in the inactive
window's colours, shows in one of them. The title's ink may differ, since
karvell wraps a word too wide for the box where a stock label cuts it off.

usage: style_baseline_test.py KARVELL NAIVE_WINDOW COINS_SVG --probe XPROBE --layouts LAYOUTS_JSON
"""

import argparse
import os
import statistics
import sys
import tempfile

from rig.layouts import read_layouts
from rig.processes import exit_cleanly_on_signals
from rig.report import check, summary_keeping_on_failure
from rig.x_session import Game, Session

# The styles Debian 12 has for Qt 6 (Adwaita's come with adwaita-qt6).
STYLES = ("Fusion", "Windows", "Adwaita", "Adwaita-Dark")
CONTROLS = ("start", "fine", "title", "credit")
# How far karvell may stand from the baseline: the antialiasing of the same
# text in the same place differs by little.
INK_TOLERANCE = 0.05
TEXT_TOLERANCE = 24


def grey_levels(image, box):
    width, _, pixels = image
    inside = box.inset(3)
    levels = []
    for y in range(inside.y, inside.bottom):
        row = y * width * 3
        for x in range(inside.x, inside.right):
            r, g, b = pixels[row + 3 * x:row + 3 * x + 3]
            levels.append((r * 11 + g * 16 + b * 5) // 32)
    return levels


def looks(image, layout):
    """Each control's ink and text level, as it shows."""
    boxes = {"start": layout.start, "fine": layout.fine, "title": layout.title, "credit": layout.credit}
    found = {}
    for name, box in boxes.items():
        levels = grey_levels(image, box)
        ground = statistics.mode(levels)
        # The text is what stands farthest from the ground, on either side.
        far = sorted(levels, key=lambda level: abs(level - ground))[-max(1, len(levels) // 50):]
        found[name] = (statistics.pstdev(levels), statistics.median(far))
    return found


def shown_after_three_clicks(session, argv, layout, style, scratch, name):
    env = dict(session.env, QT_STYLE_OVERRIDE=style)
    game = Game(session, argv, layout, env=env)
    try:
        for _ in range(3):
            game.press(layout.start)
        # The style may animate the hover and the press; let it end.
        game.wait_quiet(1000)
        path = os.path.join(scratch, f"{name}-{style}.ppm")
        return looks(game.grab_client(path), layout)
    finally:
        game.stop()


def main():
    exit_cleanly_on_signals()
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("karvell")
    parser.add_argument("naive")
    parser.add_argument("coins")
    parser.add_argument("--probe", required=True)
    parser.add_argument("--layouts", required=True)
    args = parser.parse_args()
    layout = read_layouts(args.layouts)["karvell"]
    scratch = tempfile.mkdtemp(prefix="karvell-styles-")
    try:
        with Session(scratch, None, args.probe) as session:
            for style in STYLES:
                karvell = shown_after_three_clicks(session, args.karvell, layout, style, scratch, "karvell")
                stock = shown_after_three_clicks(session, [args.naive, args.coins], layout, style, scratch, "stock")
                for control in CONTROLS:
                    (ink, text), (stock_ink, stock_text) = karvell[control], stock[control]
                    detail = f"ink {ink:.0f}, stock {stock_ink:.0f}; text level {text:.0f}, stock {stock_text:.0f}"
                    print(f"{style}, {control}: {detail}", flush=True)
                    same_ink = control == "title" or abs(ink - stock_ink) <= INK_TOLERANCE * stock_ink
                    check(f"{style}: karvell's {control} shows as the stock widget's", ink > 0 and same_ink
                          and abs(text - stock_text) <= TEXT_TOLERANCE, detail)
    except Exception as error:  # a failure to set up is a failed check, and keeps the logs
        check("the session and both programs start and run", False, f"{type(error).__name__}: {error}")
    return summary_keeping_on_failure(scratch, "the grabs and the session's logs")


if __name__ == "__main__":
    sys.exit(main())
