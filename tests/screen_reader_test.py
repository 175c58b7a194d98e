# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""Reads a running game's window the way a screen reader does: through AT-SPI,
from another process, on an X server of the test's own. Checks that the
buttons read as push buttons, the reels as labels named after their place
whose text is their digit, the title and credit line as labels of their own
text, and that the coin picture is an image described in words that is in
the tree only while it shows. Prints the tree as it reads it.

The test starts a session bus of its own, on which the accessibility bus is
started on demand, and ends both with it.

usage: screen_reader_test.py PROGRAM LAYOUTS_JSON
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from rig.accessibility import REELS, children, game_window, named, pump_events, reel_texts, text_of
from rig.layouts import read_tables
from rig.processes import exit_cleanly_on_signals, stop
from rig.report import check, summary
from rig.session_bus import join_session_bus
from rig.waiting import wait_until
from rig.xvfb import start as start_xvfb

PICTURE_DESCRIPTION = "A pile of gold coins"
# A spin wins when any of three digits is a seven, about one spin in four, so
# a hundred spins see a win and a loss with near certainty.
MAX_SPINS = 100


def main():
    exit_cleanly_on_signals()
    program = Path(sys.argv[1])
    name = program.name
    # The labels that show a caption of their own, the title and the credit line.
    captions = [control["caption"] for control in read_tables(sys.argv[2])[name]["controls"]
                if control["kind"] == "Label" and control["caption"]]
    runtime = tempfile.mkdtemp(prefix="karvell-a11y-")
    # Should the server not start, the folder stays, with the log that the error names.
    server, display = start_xvfb(os.path.join(runtime, "xvfb.log"), noreset=True)
    game = bus = None
    try:
        # The test and the game share the display and a private runtime folder;
        # pyatspi reads both when it is first imported. The session bus, started
        # with them, starts the accessibility bus with them too (session_bus).
        os.environ.update(DISPLAY=display, XDG_RUNTIME_DIR=runtime)
        os.environ.pop("WAYLAND_DISPLAY", None)
        bus = join_session_bus(os.path.join(runtime, "dbus.log"))
        # The toolkit offers its tree only once a screen reader is said to be
        # running; this stands in for the desktop's setting.
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        game = subprocess.Popen([str(program)], env=environment, stdin=subprocess.DEVNULL)
        return read_the_game(name, captions)
    finally:
        stop(game, grace=10)
        stop(bus)
        stop(server, grace=10)
        shutil.rmtree(runtime, ignore_errors=True)


def read_the_game(name, captions):
    import pyatspi

    window = wait_until(lambda: game_window(name), 30)
    if not check(f"{name}'s window is in the screen reader's tree", window is not None):
        return summary()

    def describe(accessible, depth=0):
        text = text_of(accessible)
        line = f"{'  ' * depth}{accessible.getRoleName()} {accessible.name!r}"
        if accessible.description:
            line += f" description {accessible.description!r}"
        if text is not None:
            line += f" text {text!r}"
        print(line)
        for child in accessible:
            describe(child, depth + 1)

    def by_role_and_name(role, accessible_name):
        return named(window, role, accessible_name)

    def pictures():
        return [child for child in children(window) if child.getRole() == pyatspi.ROLE_IMAGE]

    def reels():
        return reel_texts(window)

    print(f"The tree of {name} as it stands:")
    describe(window)
    check("the window reads as a frame named Form1", window.name == "Form1")
    check("START and FINE read as push buttons",
          len(by_role_and_name(pyatspi.ROLE_PUSH_BUTTON, "START")) == 1
          and len(by_role_and_name(pyatspi.ROLE_PUSH_BUTTON, "FINE")) == 1)
    check("each reel reads as a label named after its place, empty before the first spin",
          reels() == ["", "", ""], str(reels()))
    for caption in captions:
        labels = by_role_and_name(pyatspi.ROLE_LABEL, caption)
        check(f"{caption!r} reads as a label of its own text", len(labels) == 1 and text_of(labels[0]) == caption)
    check("every control in the tree is showing",
          all(child.getState().contains(pyatspi.STATE_SHOWING) for child in children(window)))
    shown_at_start = pictures()
    if shown_at_start:
        check("the coin picture reads as an image described as a pile of gold coins",
              shown_at_start[0].description == PICTURE_DESCRIPTION)

    # A screen reader keeps its own copy of the tree, so the picture coming and
    # going must be announced. Like any screen reader, the test also listens to
    # changes of state, without which the toolkit announces no removal.
    announced = []
    told_new_digit = set()
    events = ("object:children-changed", "object:state-changed:showing", "object:text-changed")

    # A picture that leaves the tree is gone for good (it comes back as a new
    # object), so a removal is known by the path of a picture seen before.
    picture_paths = {picture.path for picture in shown_at_start}

    def on_event(event):
        if event.type.startswith("object:text-changed") and event.source.name in REELS:
            told_new_digit.add(event.source.name)
        if event.type.startswith("object:children-changed") and event.source == window and event.any_data is not None:
            if event.type.minor == "add" and event.any_data.getRole() == pyatspi.ROLE_IMAGE:
                picture_paths.add(event.any_data.path)
                announced.append("add")
            elif event.type.minor == "remove" and event.any_data.path in picture_paths:
                announced.append("remove")

    def announced_both_ways():
        return "remove" in announced and ("add" in announced or bool(shown_at_start))

    pyatspi.Registry.registerEventListener(on_event, *events)
    start = by_role_and_name(pyatspi.ROLE_PUSH_BUTTON, "START")[0]
    seen = {True: False, False: False}
    spins = 0
    consistent = True
    while spins < MAX_SPINS and not (seen[True] and seen[False] and announced_both_ways()):
        start.queryAction().doAction(0)
        spins += 1
        # The press lands a moment later; wait until the reels and the picture
        # agree with each other again.
        time.sleep(0.3)

        def settled():
            digits = reels()
            if not all(digit is not None and len(digit) == 1 and digit.isdigit() for digit in digits):
                return None
            won = "7" in digits
            return (won,) if (len(pictures()) == 1) == won else None

        outcome = wait_until(settled, 10, pump=pump_events)
        if outcome is None:
            consistent = False
            check(f"after spin {spins} the picture shows exactly when a reel reads 7", False,
                  f"reels {reels()}, {len(pictures())} image(s)")
            break
        won = outcome[0]
        if not seen[won]:
            print(f"The tree of {name} after a {'winning' if won else 'losing'} spin:")
            describe(window)
            if won:
                picture = pictures()[0]
                check("the coin picture reads as an image described as a pile of gold coins",
                      picture.description == PICTURE_DESCRIPTION)
        seen[won] = True
    if consistent:
        check(f"in {spins} spins the picture was in the tree after each win and out of it after each loss",
              seen[True] and seen[False])
    check("the picture's coming and going is announced to the screen reader", announced_both_ways(),
          str(announced))
    check("every reel tells the screen reader of its new digit", told_new_digit == set(REELS),
          str(sorted(told_new_digit)))
    pyatspi.Registry.deregisterEventListener(on_event, *events)

    return summary()


if __name__ == "__main__":
    sys.exit(main())
