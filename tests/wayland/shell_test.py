#!/usr/bin/python3
# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""A program, installed, in the Wayland session of a desktop shell that the
test starts headless (rig.shells): GNOME Shell, KWin or sway. It runs there
twice over each way a user may meet it: on the shell's Xwayland, the
programs' default where an X display exists, and as a native Wayland client.

Each way: the shell ties the window to the program's desktop entry and
reports its frame; the window has the focus, on START; Space spins; a spin
that wins shows the coins on the shell's screen; FINE from the keyboard ends
the program with status 0 and leaves nothing pending (no activation token
unused, no start the shell waits for); each win is heard as one sound on the
session's sound server, and each loss not at all; started again, the window closed by
the shell ends it with status 0; and the program writes nothing to standard
error. Keys go through the shell's own seat, or where it offers a test none,
through the X server to an X11 window; a native window's buttons are then
pressed through the accessibility bus.

usage: shell_test.py SHELL PROGRAM --probe XPROBE (--cmake CMAKE --build BUILD_DIR | --games INSTALLED_GAMES_DIR)
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

from PIL import Image

from rig.accessibility import game_window, has_focus, named, press, pump_events, reel_texts
from rig.builds import read_builds
from rig.processes import ServerError, ServiceMissing, ended_with, exit_cleanly_on_signals, spawn, stop
from rig.pulseaudio import SOUND_PEAK, SoundServer
from rig.report import SKIPPED, PolicyChecks
from rig.session_bus import join_session_bus
from rig.shells import POLICY_ENTRY, POLICY_FRAME_PLACE, POLICY_FRAME_SIZE, SHELLS, policy_holder
from rig.waiting import hold_still, wait_until
from rig.wayland_log import is_protocol_line, offers_system_bell, system_bell_rings, unused_activation_tokens

DIGITS = set("0123456789")
PICTURE_NAME = "Gold coins"
WAYS = ("xwayland", "native")
# Coins are orange: red high, blue low.
COIN_PIXELS = 500


def orange(pixel):
    red, green, blue = pixel[:3]
    return red > 180 and 60 < green < 200 and blue < 90


class Run:
    """One start of the installed program in the shell, one way."""

    def __init__(self, args, shell, games, build, way, label):
        self.shell, self.build, self.way = shell, build, way
        self.name = args.program
        self.log = os.path.join(shell.runtime, f"{self.name}-{way}-{label}.log")
        # Started as the shell starts a program from its desktop entry.
        env = dict(shell.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **shell.launch_environment(build["appId"]))
        if way == "native":
            env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client")
        self.process = spawn([os.path.join(games, self.name)], self.log, env=env)
        self.seat = shell.seat_for(way)
        self.accessible = wait_until(lambda: game_window(self.name), 30, pump=pump_events)
        self.window = wait_until(self._shell_window, 10) if self.accessible is not None else None

    def _shell_window(self):
        for window in self.shell.windows():
            if window["pid"] == self.process.pid and window["title"] == "Form1":
                return window
        return None

    def refresh(self):
        self.window = self._shell_window() or self.window
        return self.window

    def key(self, name):
        self.seat.press_key(name)

    def reels(self):
        return [text for text in reel_texts(self.accessible) if text in DIGITS]

    def coins_shown(self):
        import pyatspi

        return bool(named(self.accessible, pyatspi.ROLE_IMAGE, PICTURE_NAME))

    def coin_pixels(self):
        x, y, w, h = self.refresh()["frame"]
        path = os.path.join(self.shell.runtime, f"{self.name}-{self.way}-coins.png")
        self.shell.screenshot(path, (x, y, w, h))
        with Image.open(path) as image:
            return sum(1 for pixel in image.convert("RGB").getdata() if orange(pixel))

    def wait_for_activation(self):
        """Waits for the focus to reach FINE. On Wayland the toolkit answers a
        move of the focus by asking for an activation token, and activates
        the window with it once the compositor answers: a user's next key
        comes long after that, and a test's waits for it."""
        wait_until(lambda: has_focus(self.accessible, "FINE"), 5, pump=pump_events)
        if self.way == "native":
            wait_until(lambda: not unused_activation_tokens(self.protocol_log()), 5)

    def protocol_log(self):
        with open(self.log, errors="replace") as text:
            return text.read()

    def stderr_lines(self):
        return [line for line in self.protocol_log().splitlines() if line.strip() and not is_protocol_line(line)]

    def stop(self):
        stop(self.process)


def check_window(report, run):
    build = run.build
    # The program fits its client to the frame once the frame is known.
    hold_still(lambda: run.refresh()["frame"], steady_s=0.5)
    window = run.window
    entry = run.shell.entry_of(window)
    report.check_or_record(POLICY_ENTRY, f"the shell ties the window to its desktop entry {build['appId']}",
                           entry == build["appId"], f"the shell's entry: {entry}")
    stored = build["opens"]["outer"]
    frame = window["frame"]
    print(f"{report.label}: the shell reports the frame at ({frame[0]},{frame[1]}) {frame[2]}x{frame[3]}; "
          f"stored ({stored[0]},{stored[1]}) {stored[2]}x{stored[3]}", flush=True)
    report.check_or_record(POLICY_FRAME_SIZE, f"the frame is the stored outer size {stored[2]}x{stored[3]}",
                           frame[2:] == stored[2:], f"{frame[2]}x{frame[3]}")
    report.check_or_record(POLICY_FRAME_PLACE, f"the frame is at the stored place ({stored[0]},{stored[1]})",
                           frame[:2] == stored[:2], f"({frame[0]},{frame[1]})")
    if build["opens"]["fixedSize"]:
        report.check("the shell offers no maximise for the fixed-size window", not window["maximizable"])


def check_play(report, run):
    focused = wait_until(lambda: run.refresh()["focused"], 5)
    report.check("the shell gives the new window the focus", bool(focused))
    report.check("START has the keyboard focus", has_focus(run.accessible, "START"))
    if run.seat is not None:
        run.key("space")
        how = f"Space on {run.seat.name}"
    else:
        press(run.accessible, "START")
        how = "a press of START through the accessibility bus"
    reels = wait_until(lambda: (lambda shown: shown if len(shown) == 3 else None)(run.reels()), 5,
                       pump=pump_events) or []
    report.check(f"{how} spins: a digit on each reel", len(reels) == 3, f"reels {reel_texts(run.accessible)}")
    if not run.build["opens"]["fixedSize"]:
        # The coins lie beyond the resizable window's stored size.
        stored = run.build["opens"]["outer"]
        run.shell.maximise(run.window)
        report.check("the shell maximises the resizable window beyond its stored size",
                     bool(wait_until(lambda: (lambda frame: frame[2] * frame[3] > stored[2] * stored[3])(
                         run.refresh()["frame"]), 5)), f"frame {run.window['frame']}")
        hold_still(lambda: run.refresh()["frame"], steady_s=0.5)
    spins = 0
    while "7" not in run.reels() and spins < 100:
        before = run.reels()
        press(run.accessible, "START")
        spins += 1
        # Three digits alike in a row, one spin in a thousand, leave the reels
        # as they were.
        wait_until(lambda: (lambda now: len(now) == 3 and now != before)(run.reels()), 1, pump=pump_events)
    won = "7" in run.reels()
    shown = wait_until(run.coins_shown, 3, pump=pump_events) if won else False
    report.check("a win within 100 spins shows the coins", won and bool(shown),
                 f"reels {run.reels()} after {spins} more spins")
    if won:
        try:
            pixels = wait_until(lambda: (lambda count: count if count >= COIN_PIXELS else None)(run.coin_pixels()), 3)
            report.check("the coins are on the shell's screen", bool(pixels),
                         f"{pixels or run.coin_pixels()} coin pixels in the window's frame")
        except ServiceMissing as missing:
            print(f"{report.label}: {missing}: the coins are seen on the accessibility bus alone", flush=True)


def check_heard(report, run, wins=2, losses=1):
    heard = []
    rung_before = system_bell_rings(run.protocol_log())
    for _ in range(60):
        before = run.reels()
        sound = run.shell.sound.record(lambda: press(run.accessible, "START"))
        wait_until(lambda: (lambda now: len(now) == 3 and now != before)(run.reels()), 1, pump=pump_events)
        heard.append(("7" in run.reels(), sound))
        if sum(w for w, _ in heard) >= wins and sum(not w for w, _ in heard) >= losses:
            break
    told = ", ".join(f"{'win' if won else 'loss'} " + (f"{s.sounds} sound(s) peak {s.peak}" if s else "not recorded")
                     for won, s in heard)
    print(f"{report.label}: heard {told}", flush=True)
    report.check(f"sound: {wins} wins each heard as exactly one sound", sum(w for w, _ in heard) >= wins
                 and all(s and s.sounds == 1 and s.peak > SOUND_PEAK for w, s in heard if w), told)
    report.check(f"sound: {losses} loss(es) silent", sum(not w for w, _ in heard) >= losses
                 and all(s and s.sounds == 0 and s.peak == 0 for w, s in heard if not w), told)
    if run.way == "native":
        # Where the shell offers its own bell, the program rings that, and
        # the shell plays it as the player chose.
        log = run.protocol_log()
        offered = offers_system_bell(log)
        rings = system_bell_rings(log) - rung_before
        won = sum(w for w, _ in heard)
        report.check(f"sound: the shell's own bell rung for each win, where it offers one "
                     f"({'offered' if offered else 'not offered'})", rings == (won if offered else 0),
                     f"{rings} rings for {won} wins")


def check_fine(report, run):
    if run.seat is not None:
        # The focus is on START: Tab goes to FINE, Space presses it.
        run.key("Tab")
        run.wait_for_activation()
        run.key("space")
        how = f"FINE from the keyboard on {run.seat.name}"
    else:
        press(run.accessible, "FINE")
        how = "FINE, pressed through the accessibility bus"
    status = ended_with(run.process, 10)
    report.check(f"{how} ends the program with status 0", status == 0, f"status {status}")
    check_nothing_pending(report, run)


def check_nothing_pending(report, run):
    if run.way == "native":
        unused = unused_activation_tokens(run.protocol_log())
        report.check("no activation token left unused", not unused, ", ".join(unused))
    # A request the program sent as it went reaches the shell a moment later.
    time.sleep(0.5)
    pending = run.shell.pending_starts()
    if pending is not None:
        report.check("the shell waits for no start: no busy cursor", not pending, f"pending: {', '.join(pending)}")


def check_close(report, run):
    run.shell.close_window(run.window)
    status = ended_with(run.process, 10)
    report.check("the window closed by the shell ends the program with status 0", status == 0, f"status {status}")


def check_quiet(report, run):
    lines = run.stderr_lines()
    report.check("nothing on standard error", not lines, " | ".join(lines[:3]))


def run_way(args, shell, games, build, way):
    report = PolicyChecks(f"{args.program} ({way})", policy_holder(args.shell, way))
    for label, scenario in (("fine", (check_window, check_play, check_heard, check_fine)), ("close", (check_close,))):
        run = Run(args, shell, games, build, way, label)
        try:
            if not report.check(f"starts ({label}): its window is on the accessibility bus and in the shell",
                                run.window is not None):
                continue
            for step in scenario:
                step(report, run)
            check_quiet(report, run)
        except (ServerError, OSError, subprocess.SubprocessError) as error:
            report.check(f"the run ({label}) goes to its end", False, str(error))
        finally:
            run.stop()
    print(f"{report.label}: {report.tally()}", flush=True)
    return report.status()


def install(args, runtime):
    """The build installed, as a user's `cmake --install` does, with the
    desktop entries where the shells look for them; answers the programs'
    folder. The installed package's are where they belong already."""
    if args.games:
        return args.games
    prefix = os.path.join(runtime, "prefix")
    subprocess.run([args.cmake, "--install", args.build, "--prefix", prefix], check=True, capture_output=True)
    os.environ["XDG_DATA_DIRS"] = f"{prefix}/share:/usr/local/share:/usr/share"
    return os.path.join(prefix, "games")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("shell", choices=sorted(SHELLS))
    parser.add_argument("program")
    parser.add_argument("--probe", required=True, help="the X probe, for keys to X11 windows")
    parser.add_argument("--cmake", help="the cmake that installs the build")
    parser.add_argument("--build", help="the build to install")
    parser.add_argument("--games", help="the installed package's programs, in place of a build")
    args = parser.parse_args()
    if not args.games and not (args.cmake and args.build):
        parser.error("give --games, or --cmake and --build")
    exit_cleanly_on_signals()

    kind = SHELLS[args.shell]
    missing = kind.missing()
    if missing:
        print(f"SKIP: no headless {args.shell} session on this machine: {missing}", flush=True)
        return SKIPPED
    build = next(build for build in read_builds() if build["program"] == args.program)
    runtime = tempfile.mkdtemp(prefix=f"karvell-{args.shell}-")
    os.chmod(runtime, 0o755)
    # The session's environment, and this test's: pyatspi finds the
    # accessibility bus through the session bus named here.
    for key in [key for key in os.environ if key.startswith(("QT_", "WAYLAND_", "XDG_", "DBUS_", "AT_SPI"))]:
        del os.environ[key]
    for key in ("DISPLAY", "XAUTHORITY"):
        os.environ.pop(key, None)
    games = install(args, runtime)
    statuses = []
    shell = bus = sound = None
    try:
        bus = join_session_bus(os.path.join(runtime, "dbus.log"))
        # The session's sound server, there before the shell, which may play
        # the bell; the shell and the programs find it by its address.
        sound = SoundServer(runtime, dict(os.environ, XDG_RUNTIME_DIR=runtime))
        os.environ["PULSE_SERVER"] = f"unix:{os.path.join(runtime, 'pulse', 'native')}"
        shell = kind(runtime, dict(os.environ), args.probe)
        shell.sound = sound
        os.environ.update(shell.env)
        for way in WAYS:
            statuses.append(run_way(args, shell, games, build, way))
    except (ServerError, OSError, subprocess.SubprocessError) as error:
        print(f"FAIL the {args.shell} session runs to its end [{error}]", flush=True)
        statuses.append(1)
    finally:
        if shell is not None:
            shell.close()
        if sound is not None:
            sound.close()
        stop(bus)
    failed = any(statuses)
    print(f"{args.program} under {args.shell}: {'failed' if failed else 'passed'}"
          + (f"; logs kept in {runtime}" if failed else ""), flush=True)
    if not failed:
        subprocess.run(["rm", "-rf", runtime], check=False)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
