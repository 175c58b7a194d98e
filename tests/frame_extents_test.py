#!/usr/bin/python3
# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""A window manager that tells the frame's extents late: after the window has
mapped and settled, as Weston's X window manager may under load. The program
fits its client into its stored outer size whenever the extents come or
change, with no move or resize of its own to wake it.

The test is the window manager, as far as the toolkit can tell: the root
lists _NET_FRAME_EXTENTS among what the manager supports, and the test sets
the window's extents itself, through xprop, on an X server of its own.

usage: frame_extents_test.py PROGRAM --layout NAME --layouts LAYOUTS_JSON
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

from rig.layouts import read_layouts
from rig.processes import exit_cleanly_on_signals, spawn, stop
from rig.report import check, summary_keeping_on_failure
from rig.waiting import wait_until
from rig.xvfb import start as start_xvfb

# The extents to set, left, right, top and bottom: a frame as managers draw
# it, then one that a change of theme brings.
EXTENTS = [(5, 7, 30, 9), (2, 2, 24, 3)]


def client_window(env):
    """The program's window, Form1: its id and client size; or None."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], env=env, capture_output=True, text=True).stdout
    found = re.search(r"(0x[0-9a-f]+) \"Form1\": \([^)]*\)\s+(\d+)x(\d+)", tree)
    return (found.group(1), int(found.group(2)), int(found.group(3))) if found else None


def client_geometry(env, window):
    """The client's place on the root and its size, (x, y, width, height); or None."""
    info = subprocess.run(["xwininfo", "-id", window], env=env, capture_output=True, text=True).stdout
    fields = [re.search(rf"{name}: +(-?\d+)", info) for name in ("Absolute upper-left X", "Absolute upper-left Y",
                                                                  "Width", "Height")]
    return tuple(int(field.group(1)) for field in fields) if all(fields) else None


def client_size(env, window):
    geometry = client_geometry(env, window)
    return geometry[2:] if geometry else None


def xprop(env, *arguments):
    subprocess.run(["xprop", *arguments], env=env, check=True)


def run(program, layout, env, scratch):
    name = os.path.basename(program)
    stored = layout.frame
    xprop(env, "-root", "-f", "_NET_SUPPORTED", "32a", "-set", "_NET_SUPPORTED", "_NET_FRAME_EXTENTS")
    game = spawn([program], os.path.join(scratch, f"{name}.log"), env=env)
    try:
        found = wait_until(lambda: client_window(env), 30)
        if not check(f"{name} shows its window", found is not None):
            return
        window, width, height = found
        place = client_geometry(env, window)[:2]
        check(f"with no frame told yet, the client takes the whole stored size, {stored.w}x{stored.h}",
              (width, height) == (stored.w, stored.h), f"client {width}x{height}")
        # A window the user may resize is the user's once it has been fitted.
        for left, right, top, bottom in EXTENTS if layout.fixed_size else EXTENTS[:1]:
            xprop(env, "-id", window, "-f", "_NET_FRAME_EXTENTS", "32c", "-set", "_NET_FRAME_EXTENTS",
                  f"{left},{right},{top},{bottom}")
            fitted = (stored.w - left - right, stored.h - top - bottom)
            wait_until(lambda: client_size(env, window) == fitted, 10)
            size = client_size(env, window)
            check(f"extents {left}, {right}, {top}, {bottom} told late: the client shrinks to "
                  f"{fitted[0]}x{fitted[1]}, the frame around it the stored size", size == fitted,
                  f"client {size}")
            # With no manager to move it, the window stays where it was: a
            # fit must not send it to a place the toolkit had not caught up with.
            now = client_geometry(env, window)[:2]
            check(f"the client stays at {place[0]}, {place[1]}", now == place, f"client at {now}")
        check(f"{name} is still running", game.poll() is None)
    finally:
        stop(game)


def main():
    exit_cleanly_on_signals()
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--layout", required=True)
    parser.add_argument("--layouts", required=True)
    args = parser.parse_args()
    layout = read_layouts(args.layouts)[args.layout]
    scratch = tempfile.mkdtemp(prefix=f"karvell-frame-extents-{args.layout}-")
    server, display = start_xvfb(os.path.join(scratch, "xvfb.log"), noreset=True)
    env = {key: value for key, value in os.environ.items() if key not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(DISPLAY=display, XDG_RUNTIME_DIR=scratch)
    try:
        run(args.program, layout, env, scratch)
    finally:
        stop(server)
    sys.exit(summary_keeping_on_failure(scratch, f"{args.layout}'s logs"))


if __name__ == "__main__":
    main()
