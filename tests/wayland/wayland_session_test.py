#!/usr/bin/python3
# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""A program in a Wayland session, on a real compositor the test starts:
Weston's headless backend, with Xwayland or without.

With Xwayland (--xwayland), as GNOME, KDE and Weston give: the program runs on
the session's X display, so its window is an X window with its stored size,
and a hundred presses of START ring exactly as many X bells, counted on that
display, as there were wins. A platform the user chose (QT_QPA_PLATFORM=wayland) is still
obeyed. Weston's own X window manager places X windows itself and sets no
frame extents, so the place is checked under the X window managers that
honour it (tests/e2e), not here.

Without Xwayland: the program runs as a native Wayland client, shows its
window to the compositor at its stored outer size, plays the desktop's bell
sound on a win and nothing on a loss, on a PulseAudio server the test starts
with a null sink whose monitor it records, and ends with FINE with status 0.
The headless backend takes no injected input, and XTEST input on its
Xwayland reaches no window (the X pointer follows the compositor's seat,
which has no pointer), so START and FINE are pressed through the
accessibility bus, as a screen reader would.

Run it under dbus-run-session, which gives it and the program a session bus.

usage: dbus-run-session -- wayland_session_test.py PROGRAM --layout NAME --probe XPROBE [--xwayland]
"""

import argparse
import array
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The helper modules are imported from the source tree, which is to stay free
# of compiled caches.
sys.dont_write_bytecode = True
here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(here, ".."), os.path.join(here, "..", "support"), os.path.join(here, "..", "e2e")]

from checks import check, summary  # noqa: E402
from layouts import LAYOUTS  # noqa: E402
from xvfb import spawn, stop  # noqa: E402

CLICKS = 100
SOCKET = "karvell-test"
# Samples of 16 bits: a bell rings far above this, silence stays at zero.
SOUND_PEAK = 1000
RECORD_SECONDS = 3
RATE = 22050


def wait_for(condition, seconds, step=0.05):
    deadline = time.monotonic() + seconds
    while True:
        result = condition()
        if result or time.monotonic() > deadline:
            return result
        time.sleep(step)


class WaylandSession:
    """Weston on its headless backend, optionally with Xwayland, in a runtime
    folder of its own."""

    def __init__(self, runtime, xwayland):
        self.runtime = runtime
        self.log = os.path.join(runtime, "weston.log")
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith(("QT_", "WAYLAND_", "XDG_")) and key not in ("DISPLAY", "XAUTHORITY")}
        # No weston.ini of the machine's: the compositor as it comes.
        self.env.update(XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(runtime, "config"))
        argv = ["weston", "--backend=headless-backend.so", f"--socket={SOCKET}", "--idle-time=0", "--debug"]
        if xwayland:
            argv.append("--xwayland")
        self.weston = spawn(argv, self.log, env=self.env)
        if not wait_for(lambda: os.path.exists(os.path.join(runtime, SOCKET)), 30):
            raise RuntimeError(f"weston did not open its socket; see {self.log}")
        self.env.update(WAYLAND_DISPLAY=SOCKET, XDG_SESSION_TYPE="wayland")
        if xwayland:
            found = wait_for(lambda: re.search(r"xserver listening on display (:\d+)", self._log_text()), 30)
            if not found:
                raise RuntimeError(f"weston started no Xwayland; see {self.log}")
            self.env["DISPLAY"] = found.group(1)

    def _log_text(self):
        with open(self.log, errors="replace") as text:
            return text.read()

    def native_window(self, title, program):
        """The compositor's own view of a program's native top-level window (an
        xdg_toplevel): its place and size, from the scene graph that
        weston-debug reads, or None."""
        graph = subprocess.run(["weston-debug", "scene-graph"], env=self.env, capture_output=True, text=True,
                               timeout=10).stdout
        pattern = (r"role xdg_toplevel, PID \d+, surface ID \d+, top-level window '" + re.escape(title)
                   + r"' of " + re.escape(program) + r", [^\n]*\n\s*position: \((-?\d+), (-?\d+)\) -> "
                   + r"\((-?\d+), (-?\d+)\)")
        found = re.search(pattern, graph)
        if not found:
            return None
        x, y, right, bottom = map(int, found.groups())
        return x, y, right - x, bottom - y

    def close(self):
        stop(self.weston)


class SoundServer:
    """PulseAudio with one null sink, whose monitor records what is played."""

    def __init__(self, runtime, env):
        self.env = env
        self.log = os.path.join(runtime, "pulseaudio.log")
        self.server = spawn(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                             "-L", "module-null-sink sink_name=bell",
                             # A server for this test alone, in its own runtime folder.
                             "-L", "module-native-protocol-unix auth-anonymous=1"],
                            self.log, env=env)
        if not wait_for(lambda: os.path.exists(os.path.join(runtime, "pulse", "native")), 30):
            raise RuntimeError(f"pulseaudio did not open its socket; see {self.log}")

    def record(self, action):
        """Runs action while recording the sink; answers the loudest sample, or
        None where the recording holds less than it should (no silence is
        judged from a recorder that heard nothing)."""
        recorder = subprocess.Popen(["parec", "-d", "bell.monitor", "--raw", "--format=s16le", f"--rate={RATE}",
                                     "--channels=1", "--latency-msec=20"],
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=self.env)
        # Nothing is played before the recording is seen to flow.
        data = b""
        deadline = time.monotonic() + 10
        while len(data) < RATE // 10 and time.monotonic() < deadline:
            ready, _, _ = select.select([recorder.stdout], [], [], 0.5)
            if ready:
                data += os.read(recorder.stdout.fileno(), 65536)
        heard_from = len(data)
        action()
        deadline = time.monotonic() + RECORD_SECONDS
        while time.monotonic() < deadline:
            ready, _, _ = select.select([recorder.stdout], [], [], 0.1)
            if ready:
                data += os.read(recorder.stdout.fileno(), 65536)
        recorder.send_signal(signal.SIGINT)
        rest, _ = recorder.communicate(timeout=10)
        data = (data + rest)[heard_from:]
        samples = array.array("h", data[: len(data) // 2 * 2])
        if len(samples) < RATE * RECORD_SECONDS / 2:
            return None
        return max(abs(sample) for sample in samples)

    def close(self):
        stop(self.server)


class XDisplay:
    """The session's X display, seen through the end-to-end tests' probe."""

    def __init__(self, probe, env, runtime):
        with open(os.path.join(runtime, "probe.log"), "ab") as log:
            self.probe = subprocess.Popen([probe], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log,
                                          env=env, text=True, bufsize=1)
        self.env = env

    def ask(self, command):
        self.probe.stdin.write(command + "\n")
        self.probe.stdin.flush()
        answer = self.probe.stdout.readline().split()
        if not answer or answer[0] != "ok":
            raise RuntimeError(f"{command}: {' '.join(answer[1:]) or 'the probe ended'}")
        return answer[1:]

    def window(self, title):
        """The X window of that title: its id, client size and place on the root."""
        tree = subprocess.run(["xwininfo", "-root", "-tree"], env=self.env, capture_output=True, text=True).stdout
        found = re.search(r"(0x[0-9a-f]+) \"" + re.escape(title) + r"\": \([^)]*\)\s+(\d+)x(\d+)\S*\s+\+(-?\d+)\+(-?\d+)",
                          tree)
        if not found:
            return None
        return found.group(1), int(found.group(2)), int(found.group(3)), int(found.group(4)), int(found.group(5))

    def close(self):
        try:
            self.probe.stdin.close()
            self.probe.wait(timeout=3)
        except (OSError, subprocess.TimeoutExpired):
            stop(self.probe)


class AccessibleGame:
    """A running program reached through the accessibility bus, as a screen
    reader reaches it: START and FINE are pressed by their press action and
    the reels read as text."""

    REELS = ("Left reel", "Middle reel", "Right reel")

    def __init__(self, name):
        import pyatspi
        from gi.repository import GLib

        self.atspi = pyatspi
        self.context = GLib.MainContext.default()
        self.name = name
        self.window = wait_for(self._find_window, 30)

    def _pump(self):
        while self.context.pending():
            self.context.iteration(False)

    def _find_window(self):
        self._pump()
        for application in self.atspi.Registry.getDesktop(0):
            if application is not None and application.name == self.name:
                for child in application:
                    if child.getRole() == self.atspi.ROLE_FRAME and child.childCount >= 7:
                        return child
        return None

    def press(self, caption):
        button = next(child for child in self.window if child is not None
                      and child.getRole() == self.atspi.ROLE_PUSH_BUTTON and child.name == caption)
        button.queryAction().doAction(0)

    def reels(self):
        self._pump()
        texts = []
        for reel in self.REELS:
            # The picture comes and goes from the tree meanwhile, which leaves
            # gaps in a walk of the window's children.
            labels = [child for child in self.window if child is not None and child.name == reel]
            texts.append(labels[0].queryText().getText(0, -1) if labels else "")
        return texts

    def spin(self):
        """Presses START and waits for the reels to change (three same digits
        in a row, one spin in a thousand, leave them as they were); answers
        whether the spin won."""
        before = self.reels()
        self.press("START")
        wait_for(lambda: self.reels() != before, 3)
        return "7" in self.reels()


def start_program(program, env, runtime, **extra):
    return spawn([program], os.path.join(runtime, os.path.basename(program) + ".log"), env=dict(env, **extra))


def ended_with(process, seconds=10):
    try:
        return process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        return None


def with_xwayland(args, session, runtime):
    name, layout = os.path.basename(args.program), LAYOUTS[args.layout]
    x = XDisplay(args.probe, session.env, runtime)
    game = start_program(args.program, session.env, runtime, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    try:
        found = wait_for(lambda: x.window("Form1"), 30)
        if not check(f"{name} runs on the session's X display (Xwayland): its window Form1 is an X window",
                     found is not None):
            return
        _, width, height, _, _ = found
        # Weston's window manager sets no frame extents, so the whole stored
        # outer size is the client's.
        check(f"{name}'s window has its stored size, {layout.frame.w}x{layout.frame.h}",
              (width, height) == (layout.frame.w, layout.frame.h), f"{width}x{height}")

        game_on_bus = AccessibleGame(name)
        if not check(f"{name}'s window is on the accessibility bus", game_on_bus.window is not None):
            return
        bells_before = int(x.ask("bells")[0])
        wins = sum(game_on_bus.spin() for _ in range(CLICKS))
        # The last bell may still be on its way to the probe.
        wait_for(lambda: int(x.ask("bells")[0]) - bells_before >= wins, 2)
        bells = int(x.ask("bells")[0]) - bells_before
        print(f"{name}: {wins} wins in {CLICKS} clicks, {bells} bells")
        check(f"{CLICKS} presses of START ring exactly as many X bells as there were wins",
              0 < wins < CLICKS and bells == wins, f"{wins} wins, {bells} bells")
    finally:
        stop(game)
        x.close()

    # The user's choice of the Wayland platform still holds beside Xwayland.
    wait_for(lambda: x.window("Form1") is None, 10)
    chosen = start_program(args.program, session.env, runtime, QT_QPA_PLATFORM="wayland")
    try:
        native = wait_for(lambda: session.native_window("Form1", name), 30)
        check("with QT_QPA_PLATFORM=wayland it runs as a native Wayland client, not on X",
              native is not None and x.window("Form1") is None, str(native))
    finally:
        stop(chosen)


def wayland_only(args, session, runtime):
    name, layout = os.path.basename(args.program), LAYOUTS[args.layout]
    sound = SoundServer(runtime, session.env)
    game = start_program(args.program, session.env, runtime, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    try:
        view = wait_for(lambda: session.native_window("Form1", name), 30)
        check(f"{name} runs as a native Wayland client: Form1 is a top-level window of the compositor",
              view is not None)
        if view is not None:
            check(f"the window's outer size is the stored {layout.frame.w}x{layout.frame.h}",
                  view[2:] == (layout.frame.w, layout.frame.h), f"{view[2]}x{view[3]}")
        game_on_bus = AccessibleGame(name)
        if not check(f"{name}'s window is on the accessibility bus", game_on_bus.window is not None):
            return

        # The first win and the first loss, each with what was heard meanwhile.
        peaks = {}
        for _ in range(CLICKS):
            outcome = []
            peak = sound.record(lambda: outcome.append(game_on_bus.spin()))
            peaks.setdefault(outcome[0], peak)
            if True in peaks and False in peaks:
                break
        print(f"{name}: loudest sample after a win {peaks.get(True)}, after a loss {peaks.get(False)}")
        check("a win plays the desktop's bell sound", (peaks.get(True) or 0) > SOUND_PEAK, str(peaks.get(True)))
        check("a loss plays nothing", peaks.get(False) == 0, str(peaks.get(False)))

        game_on_bus.press("FINE")
        status = ended_with(game)
        check("FINE ends the program with status 0", status == 0, f"status {status}")
    finally:
        stop(game)
        sound.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--layout", required=True, choices=sorted(LAYOUTS))
    parser.add_argument("--probe", required=True)
    parser.add_argument("--xwayland", action="store_true")
    args = parser.parse_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))

    runtime = tempfile.mkdtemp(prefix="karvell-wayland-")
    os.chmod(runtime, 0o700)
    session = None
    try:
        session = WaylandSession(runtime, args.xwayland)
        # The accessibility bus, which the session bus starts on demand, is to
        # know the compositor and the runtime folder, as in a desktop session.
        os.environ.update({key: session.env[key] for key in ("XDG_RUNTIME_DIR", "WAYLAND_DISPLAY")})
        if "DISPLAY" in session.env:
            os.environ["DISPLAY"] = session.env["DISPLAY"]
        else:
            os.environ.pop("DISPLAY", None)
        subprocess.run(["dbus-update-activation-environment", "XDG_RUNTIME_DIR", "WAYLAND_DISPLAY"]
                       + (["DISPLAY"] if "DISPLAY" in session.env else []), check=True)
        (with_xwayland if args.xwayland else wayland_only)(args, session, runtime)
    except (RuntimeError, OSError, subprocess.SubprocessError) as error:
        check("the Wayland session runs to its end", False, str(error))
    finally:
        if session is not None:
            session.close()
    status = summary()
    if status == 0:
        shutil.rmtree(runtime, ignore_errors=True)
    else:
        print(f"logs kept in {runtime}")
    return status


if __name__ == "__main__":
    sys.exit(main())
