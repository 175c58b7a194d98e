#!/usr/bin/python3
# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""Starts a built program in the environments a broken or unusual desktop gives
it, each on servers of the test's own, and checks what its user sees:

- a start that cannot succeed ends with status 1 and one line on standard
  error naming what is wrong and what to do, and nothing else;
- a start that can succeed shows the window within a few seconds and prints
  nothing, whatever the session's warnings (no runtime folder, a stale or hung
  session manager) would have had the toolkit say; a session bus that is
  frozen is passed over with one line;
- an X server that goes away under the open window ends the program with a
  status other than 0, instead of leaving it hanging.

usage: start_test.py PROGRAM
"""

import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from rig.processes import ended_with, exit_cleanly_on_signals, stop
from rig.report import check, summary
from rig.session_bus import start_session_bus
from rig.waiting import wait_until
from rig.xvfb import start as start_xvfb

# Long enough for a loaded machine; a hung session manager or frozen bus would
# keep the window away for good.
WINDOW_SECONDS = 8
FAILURE_SECONDS = 20


def window_shown(display):
    tree = subprocess.run(["xwininfo", "-display", display, "-root", "-tree"], capture_output=True, text=True)
    return '"Form1"' in tree.stdout


class Desktop:
    """The servers the cases start the program against."""

    def __init__(self, scratch):
        self.scratch = scratch
        self.runtime = scratch / "runtime"
        self.runtime.mkdir(mode=0o700)
        self.xvfb, self.display = start_xvfb(str(scratch / "xvfb.log"), noreset=True)
        self.others = []
        # A session manager whose socket takes connections and never answers.
        self.hung_manager = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.hung_manager.bind(str(scratch / "ice-hung"))
        self.hung_manager.listen(8)
        # A session bus whose daemon is stopped: its socket takes connections too.
        bus, self.frozen_bus = start_session_bus(str(scratch / "dbus.log"))
        self.others.append(bus)
        os.kill(bus.pid, signal.SIGSTOP)
        self.fonts_none = scratch / "no-fonts.conf"
        self.fonts_none.write_text("<fontconfig></fontconfig>\n")

    def environment(self, changes):
        """The session's environment, the case's changes applied; None removes a variable."""
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SESSION_MANAGER",
                              "DBUS_SESSION_BUS_ADDRESS", "FONTCONFIG_FILE")}
        env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=str(self.runtime))
        for key, value in changes.items():
            if value is None:
                env.pop(key, None)
            else:
                env[key] = value.format(display=self.display, scratch=self.scratch, host=socket.gethostname(),
                                        frozen_bus=self.frozen_bus, no_fonts=self.fonts_none)
        return env

    def close(self):
        for process in self.others:
            os.kill(process.pid, signal.SIGCONT)
            stop(process)
        self.hung_manager.close()
        stop(self.xvfb, grace=5)


# Starts that cannot succeed: the changes to the session, the arguments, and
# what the one line must say.
FAILING = [
    ("no display at all", {"DISPLAY": None}, [], r"neither DISPLAY \(X11\) nor WAYLAND_DISPLAY"),
    ("DISPLAY names no server", {"DISPLAY": ":999"}, [], r"DISPLAY=:999"),
    ("-display names no server", {}, ["-display", ":998"], r":998, named by -display"),
    ("-display names no server, DISPLAY unset", {"DISPLAY": None}, ["-display", ":997"],
     r":997, named by -display"),
    ("Wayland only, no compositor", {"DISPLAY": None, "WAYLAND_DISPLAY": "wayland-99"}, [],
     r"WAYLAND_DISPLAY=wayland-99"),
    ("Wayland only, no compositor, no runtime folder",
     {"DISPLAY": None, "WAYLAND_DISPLAY": "wayland-99", "XDG_RUNTIME_DIR": None}, [], r"WAYLAND_DISPLAY=wayland-99"),
    ("Wayland chosen, no runtime folder, WAYLAND_DISPLAY unset",
     {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": None, "XDG_RUNTIME_DIR": None}, [], r"WAYLAND_DISPLAY is not set"),
    ("QT_QPA_PLATFORM names no platform", {"QT_QPA_PLATFORM": "no-such"}, [], r'"no-such" \(named by QT_QPA_PLATFORM\)'),
    ("-platform names no platform", {}, ["-platform", "no-such"], r'"no-such" \(named by -platform\)'),
    ("fontconfig finds no font", {"FONTCONFIG_FILE": "{no_fonts}"}, [], r"no font .* install fonts-liberation2"),
]

# Starts that succeed: the changes, the arguments, and the line expected on
# standard error, if any.
SHOWING = [
    ("an ordinary X session", {}, [], None),
    ("-display names the X server, DISPLAY unset", {"DISPLAY": None}, ["-display", "{display}"], None),
    ("no runtime folder", {"XDG_RUNTIME_DIR": None}, [], None),
    ("a stale session manager", {"SESSION_MANAGER": "local/{host}:{scratch}/ice-gone"}, [], None),
    ("a hung session manager", {"SESSION_MANAGER": "local/{host}:{scratch}/ice-hung"}, [], None),
    ("a frozen session bus", {"DBUS_SESSION_BUS_ADDRESS": "{frozen_bus}"}, [], r"session bus does not answer"),
]


def run_failing(program, desktop, name, changes, arguments, expected):
    env = desktop.environment(changes)
    try:
        result = subprocess.run([program, *arguments], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                                text=True, timeout=FAILURE_SECONDS)
    except subprocess.TimeoutExpired:
        check(f"{name}: the program ends", False, f"still running after {FAILURE_SECONDS} s")
        return
    lines = result.stderr.splitlines()
    check(f"{name}: status 1 and one line that says why",
          result.returncode == 1 and len(lines) == 1 and re.search(expected, lines[0]) is not None
          and result.stdout == "", f"status {result.returncode}, said {result.stderr!r}")


def run_showing(program, desktop, name, changes, arguments, expected):
    env = desktop.environment(changes)
    arguments = [argument.format(display=desktop.display) for argument in arguments]
    errors = desktop.scratch / "stderr"
    with open(errors, "w") as error_file:
        game = subprocess.Popen([program, *arguments], env=env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=error_file)
    try:
        started = time.monotonic()
        wait_until(lambda: window_shown(desktop.display) or game.poll() is not None, WINDOW_SECONDS, step=0.1)
        shown = window_shown(desktop.display)
        check(f"{name}: the window shows within {WINDOW_SECONDS} s",
              shown, f"status {game.poll()}" if game.poll() is not None else "still no window")
        if shown:
            print(f"     ({name}: shown after {time.monotonic() - started:.1f} s)")
    finally:
        stop(game, grace=5)
    said = errors.read_text().splitlines()
    if expected is None:
        check(f"{name}: nothing is printed", said == [], repr(said))
    else:
        check(f"{name}: one line that says so", len(said) == 1 and re.search(expected, said[0]) is not None,
              repr(said))


def x_server_goes_away(program, desktop):
    game = subprocess.Popen([program], env=desktop.environment({}), stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_until(lambda: window_shown(desktop.display), WINDOW_SECONDS, step=0.1)
        check("the window is open before the X server goes away", window_shown(desktop.display))
        stop(desktop.xvfb)
        status = ended_with(game, 10)
        check("the X server going away ends the program with a failure status",
              status is not None and 0 < status < 128, f"status {status}")
    finally:
        stop(game)


def main():
    # Ended from outside, as on a time-out, the test still stops what it started.
    exit_cleanly_on_signals()
    program = sys.argv[1]
    scratch = Path(tempfile.mkdtemp(prefix="karvell-start-"))
    desktop = None
    try:
        desktop = Desktop(scratch)
        for case in FAILING:
            run_failing(program, desktop, *case)
        for case in SHOWING:
            run_showing(program, desktop, *case)
        x_server_goes_away(program, desktop)
    finally:
        if desktop is not None:
            desktop.close()
        shutil.rmtree(scratch, ignore_errors=True)
    return summary()


if __name__ == "__main__":
    sys.exit(main())
