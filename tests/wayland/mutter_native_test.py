#!/usr/bin/python3
# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""A program as a native Wayland client of GNOME's compositor: Mutter's
headless Wayland session, with its Xwayland as GNOME has it, and the user's
choice of QT_QPA_PLATFORM=wayland.

The program starts and shows its window to the compositor, not to the X
server; a press of START through the accessibility bus, as a screen reader
gives it, draws a digit on each reel; and Alt+F4, typed through the
compositor's own seat, closes the window, which ends the program with status 0.
Started again, it ends by FINE from the keyboard (Tab, Space) with status 0,
and leaves no activation token unused, for which GNOME Shell would show its
busy cursor.

usage: mutter_native_test.py PROGRAM --probe XPROBE
"""

import argparse
import os
import subprocess
import sys
import tempfile

from rig.accessibility import game_window, has_focus, press, pump_events, reel_texts
from rig.mutter import MutterSession, Seat
from rig.probe import Probe, ProbeError
from rig.processes import ServerError, ended_with, exit_cleanly_on_signals, spawn, stop
from rig.report import SKIPPED, check, summary_keeping_on_failure
from rig.session_bus import join_session_bus
from rig.waiting import wait_until
from rig.wayland_log import unused_activation_tokens
from rig.window_managers import MANAGERS

DIGITS = set("0123456789")


def showing(window):
    import pyatspi

    states = window.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def start(args, runtime, env, probe, run):
    """The program started as a native client, its log at runtime/NAME-RUN.log,
    and its window on the accessibility bus, or None."""
    name = os.path.basename(args.program)
    log = os.path.join(runtime, f"{name}-{run}.log")
    game = spawn([args.program], log, env=dict(env, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                               WAYLAND_DEBUG="client"))
    window = wait_until(lambda: game_window(name), 30, pump=pump_events)
    if check(f"{name} starts ({run}): its window is on the accessibility bus", window is not None):
        check("the window shows", bool(wait_until(lambda: showing(window), 5, pump=pump_events)))
        check("it is a native Wayland window: the X server holds no window of the program",
              not probe.ask(f"windows-of {game.pid}"))
    return game, window, log


def spin_and_close(args, runtime, env, seat, probe):
    game, window, _ = start(args, runtime, env, probe, "alt-f4")
    try:
        if window is None:
            return
        press(window, "START")
        # All three at once: a reading taken as the spin hides the coins may
        # miss a reel for a moment.
        reels = wait_until(lambda: (lambda shown: shown if len(shown) == 3 else None)(
            [text for text in reel_texts(window) if text in DIGITS]), 3, pump=pump_events) or []
        check("a press of START through the accessibility bus draws a digit on each reel", len(reels) == 3,
              f"reels {reel_texts(window)}")

        seat.type(probe.ask_ints("keysyms alt+F4"))
        status = ended_with(game, 10)
        check("Alt+F4 on the compositor's seat closes the window and ends the program with status 0", status == 0,
              f"status {status}")
    finally:
        stop(game)


def fine_by_keys(args, runtime, env, seat, probe):
    game, window, log = start(args, runtime, env, probe, "fine")
    try:
        if window is None:
            return
        # The focus starts on START; once the compositor has handed the
        # window its keyboard, Tab goes to FINE and Space presses it.
        wait_until(lambda: "wl_keyboard@" in read(log) and ".enter(" in read(log), 5)
        seat.type(probe.ask_ints("keysyms Tab"))
        # The toolkit answers the move of the focus by asking for an
        # activation token, and activates the window once the compositor
        # answers; a user's next key comes long after.
        wait_until(lambda: has_focus(window, "FINE"), 5, pump=pump_events)
        wait_until(lambda: not unused_activation_tokens(read(log)), 5)
        seat.type(probe.ask_ints("keysyms space"))
        status = ended_with(game, 10)
        check("FINE by the keyboard on the compositor's seat ends the program with status 0", status == 0,
              f"status {status}")
        unused = unused_activation_tokens(read(log))
        check("ending by FINE leaves the compositor no activation token unused", not unused,
              f"unused: {', '.join(unused)}" if unused else "")
    finally:
        stop(game)


def read(path):
    with open(path, errors="replace") as text:
        return text.read()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--probe", required=True, help="the X probe, for the compositor's X server")
    args = parser.parse_args()
    exit_cleanly_on_signals()

    manager = MANAGERS["mutter-wayland"]
    missing = manager.missing()
    if missing:
        print(f"SKIP: no headless Wayland session of Mutter's on this machine: {missing}", flush=True)
        return SKIPPED
    runtime = tempfile.mkdtemp(prefix="karvell-mutter-")
    os.chmod(runtime, 0o700)
    config_home = os.path.join(runtime, "config")
    command = manager.command(config_home, screen="1280x1024")
    # The session's environment, and this test's: pyatspi finds the
    # accessibility bus through the session bus named here.
    for key in [key for key in os.environ if key.startswith(("QT_", "WAYLAND_", "XDG_", "DBUS_", "AT_SPI"))]:
        del os.environ[key]
    for key in ("DISPLAY", "XAUTHORITY"):
        os.environ.pop(key, None)
    os.environ.update(XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=config_home)
    bus = seat = probe = compositor = None
    try:
        bus = join_session_bus(os.path.join(runtime, "dbus.log"))
        compositor = MutterSession(os.path.join(runtime, "mutter.log"), dict(os.environ), command, manager.env)
        probe = Probe(args.probe, compositor.env, os.path.join(runtime, "probe.log"))
        seat = Seat(compositor.env["DBUS_SESSION_BUS_ADDRESS"])
        spin_and_close(args, runtime, compositor.env, seat, probe)
        fine_by_keys(args, runtime, compositor.env, seat, probe)
    except (ServerError, OSError, subprocess.SubprocessError, ProbeError) as error:
        check("the Wayland session runs to its end", False, str(error))
    finally:
        if seat is not None:
            seat.close()
        if probe is not None:
            probe.close()
        if compositor is not None:
            stop(compositor.process)
        stop(bus)
    return summary_keeping_on_failure(runtime, "logs")


if __name__ == "__main__":
    sys.exit(main())
