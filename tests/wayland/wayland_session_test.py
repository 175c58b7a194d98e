#!/usr/bin/python3
# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""A program in a Wayland session, on a real compositor the test starts:
Weston's headless backend, with Xwayland or without.

With Xwayland (--xwayland), as GNOME, KDE and Weston give: the program runs on
the session's X display, so its window is an X window with its stored outer
size, and a hundred presses of START ring exactly as many X bells, counted on that
display, as there were wins; a win is heard as one sound and a loss not at all. A platform the user chose (QT_QPA_PLATFORM=wayland) is still
obeyed. Weston's own X window manager places X windows itself, so the place is
checked under the X window managers that honour it (tests/e2e), not here.

Without Xwayland: the program runs as a native Wayland client, shows its
window to the compositor at its stored outer size, plays the desktop's bell
sound on a win and nothing on a loss, on a PulseAudio server the test starts
with a null sink whose monitor it records, and ends with FINE with status 0.
The headless backend takes no injected input, and XTEST input on its
Xwayland reaches no window (the X pointer follows the compositor's seat,
which has no pointer), so START and FINE are pressed through the
accessibility bus, as a screen reader would.

The test starts a session bus of its own for itself and the program, once the
compositor is up, so that the accessibility bus it starts knows the session.

usage: wayland_session_test.py PROGRAM --layout NAME --layouts LAYOUTS_JSON --probe XPROBE [--xwayland]
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

from rig.accessibility import game_window, press, pump_events, reel_texts
from rig.layouts import read_layouts
from rig.probe import Probe, ProbeError
from rig.processes import ended_with, exit_cleanly_on_signals, spawn, stop
from rig.pulseaudio import SOUND_PEAK, SoundServer
from rig.report import check, summary_keeping_on_failure
from rig.session_bus import join_session_bus
from rig.waiting import wait_until
from rig.weston import Weston

CLICKS = 100


def x_window(env, title):
    """The X window of that title on the session's X display: its id, client
    size and place on the root."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], env=env, capture_output=True, text=True).stdout
    found = re.search(r"(0x[0-9a-f]+) \"" + re.escape(title) + r"\": \([^)]*\)\s+(\d+)x(\d+)\S*\s+\+(-?\d+)\+(-?\d+)",
                      tree)
    if not found:
        return None
    return found.group(1), int(found.group(2)), int(found.group(3)), int(found.group(4)), int(found.group(5))


def bells(probe):
    return probe.ask_ints("bells")[0]


def spin(window):
    """Presses START and waits for the reels to change (three same digits in a
    row, one spin in a thousand, leave them as they were); answers whether the
    spin won."""
    before = reel_texts(window)
    press(window, "START")
    wait_until(lambda: reel_texts(window) != before, 3, pump=pump_events)
    return "7" in reel_texts(window)


def start_program(program, env, runtime, **extra):
    return spawn([program], os.path.join(runtime, os.path.basename(program) + ".log"), env=dict(env, **extra))


def game_on_bus(name):
    """The program's window on the accessibility bus, or None."""
    return wait_until(lambda: game_window(name), 30, pump=pump_events)


def check_heard(name, sound, window):
    """The first win and the first loss, each with what was heard meanwhile:
    one bell sound for the win, nothing for the loss."""
    heard = {}
    for _ in range(CLICKS):
        outcome = []
        sound_heard = sound.record(lambda: outcome.append(spin(window)))
        heard.setdefault(outcome[0], sound_heard)
        if True in heard and False in heard:
            break
    win, loss = heard.get(True), heard.get(False)
    print(f"{name}: heard after a win {win}, after a loss {loss}")
    check("a win plays the bell as exactly one sound", bool(win) and win.sounds == 1 and win.peak > SOUND_PEAK,
          str(win))
    check("a loss plays nothing", bool(loss) and loss.sounds == 0 and loss.peak == 0, str(loss))


def with_xwayland(args, layout, session, runtime):
    name = os.path.basename(args.program)
    probe = Probe(args.probe, session.env, os.path.join(runtime, "probe.log"))
    sound = SoundServer(runtime, session.env)
    game = start_program(args.program, session.env, runtime, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    try:
        found = wait_until(lambda: x_window(session.env, "Form1"), 30)
        if not check(f"{name} runs on the session's X display (Xwayland): its window Form1 is an X window",
                     found is not None):
            return
        # The program fits its client into the frame once the window manager
        # has set the frame's extents: Weston's sets them from Weston 14 on,
        # its frame's shadow counted in, and none before, where the whole
        # stored outer size is the client's.
        window = found[0]
        stored = (layout.frame.w, layout.frame.h)

        def outer():
            x, y, width, height, left, right, top, bottom = probe.ask_ints(f"geom {window}")
            return (width + left + right, height + top + bottom), (x, y, width, height), (left, right, top, bottom)

        wait_until(lambda: outer()[0] == stored, 10)
        size, client, extents = outer()
        if not check(f"{name}'s window has its stored outer size, {stored[0]}x{stored[1]}, frame extents included",
                     size == stored, f"client {client[2]}x{client[3]} at {client[0]}, {client[1]}, extents {extents}"):
            # Whether the fit comes late or never tells a slow session from a
            # fit that was lost.
            late = wait_until(lambda: outer()[0] == stored, 30)
            print(f"{name}: {'fitted within 30 s more' if late else 'still not fitted 30 s later'}: {outer()}")

        window = game_on_bus(name)
        if not check(f"{name}'s window is on the accessibility bus", window is not None):
            return
        bells_before = bells(probe)
        wins = sum(spin(window) for _ in range(CLICKS))
        # The last bell may still be on its way to the probe.
        wait_until(lambda: bells(probe) - bells_before >= wins, 2)
        rung = bells(probe) - bells_before
        print(f"{name}: {wins} wins in {CLICKS} clicks, {rung} bells")
        check(f"{CLICKS} presses of START ring exactly as many X bells as there were wins",
              0 < wins < CLICKS and rung == wins, f"{wins} wins, {rung} bells")
        check_heard(name, sound, window)
    finally:
        stop(game)
        probe.close()
        sound.close()

    # The user's choice of the Wayland platform still holds beside Xwayland.
    wait_until(lambda: x_window(session.env, "Form1") is None, 10)
    chosen = start_program(args.program, session.env, runtime, QT_QPA_PLATFORM="wayland")
    try:
        native = wait_until(lambda: session.native_window("Form1", args.app_id), 30)
        check("with QT_QPA_PLATFORM=wayland it runs as a native Wayland client, not on X",
              native is not None and x_window(session.env, "Form1") is None, str(native))
    finally:
        stop(chosen)


def wayland_only(args, layout, session, runtime):
    name = os.path.basename(args.program)
    sound = SoundServer(runtime, session.env)
    game = start_program(args.program, session.env, runtime, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    try:
        # The compositor finds the program's desktop entry, and with it its icon,
        # by the window's app id.
        view = wait_until(lambda: session.native_window("Form1", args.app_id), 30)
        check(f"{name} runs as a native Wayland client: Form1 is a top-level window of the compositor, "
              f"its app id {args.app_id}, the id of its desktop entry", view is not None)
        if view is not None:
            check(f"the window's outer size is the stored {layout.frame.w}x{layout.frame.h}",
                  view[2:] == (layout.frame.w, layout.frame.h), f"{view[2]}x{view[3]}")
        window = game_on_bus(name)
        if not check(f"{name}'s window is on the accessibility bus", window is not None):
            return

        check_heard(name, sound, window)

        press(window, "FINE")
        status = ended_with(game, 10)
        check("FINE ends the program with status 0", status == 0, f"status {status}")
    finally:
        stop(game)
        sound.close()


def join_the_session(session, runtime):
    """Makes the compositor's session this test's, and starts its session bus:
    the accessibility bus, which the session bus starts on demand, is to know
    the compositor and the runtime folder, as in a desktop session. Answers
    the bus's process."""
    os.environ.update({key: session.env[key] for key in ("XDG_RUNTIME_DIR", "WAYLAND_DISPLAY")})
    if "DISPLAY" in session.env:
        os.environ["DISPLAY"] = session.env["DISPLAY"]
    else:
        os.environ.pop("DISPLAY", None)
    bus = join_session_bus(os.path.join(runtime, "dbus.log"))
    session.env["DBUS_SESSION_BUS_ADDRESS"] = os.environ["DBUS_SESSION_BUS_ADDRESS"]
    return bus


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--layout", required=True, help="the program's layout, by its name")
    parser.add_argument("--layouts", required=True, help="the layout tables as the build wrote them")
    parser.add_argument("--probe", required=True, help="the X probe")
    parser.add_argument("--xwayland", action="store_true")
    parser.add_argument("--app-id", required=True, help="the id of the program's installed desktop entry")
    args = parser.parse_args()
    exit_cleanly_on_signals()

    layout = read_layouts(args.layouts)[args.layout]
    runtime = tempfile.mkdtemp(prefix="karvell-wayland-")
    os.chmod(runtime, 0o700)
    session = bus = None
    try:
        session = Weston(runtime, args.xwayland)
        bus = join_the_session(session, runtime)
        (with_xwayland if args.xwayland else wayland_only)(args, layout, session, runtime)
    except (RuntimeError, OSError, subprocess.SubprocessError, ProbeError) as error:
        check("the Wayland session runs to its end", False, str(error))
    finally:
        stop(bus)
        if session is not None:
            session.close()
    return summary_keeping_on_failure(runtime, "logs")


if __name__ == "__main__":
    sys.exit(main())
