# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""A private X session for the end-to-end tests and the README's screenshots.

One Session is one Xvfb server on a free display, a session bus of its own,
a sound server of its own, a window manager (Openbox unless told otherwise)
with the tests' own configuration, and the X probe (tools/xprobe), through which everything is
read from the server and a user's input given. Under a Wayland compositor
(rig.mutter) the compositor takes Xvfb's place, the programs run on its
Xwayland, and input goes through the compositor's own seat. Every process started here runs in a
process group of its own and is killed by the kernel should this driver die,
so that nothing outlives a run, however it ends.
"""

import os
import shutil
import tempfile

from .images import ppm_to_png, read_ppm
from .layouts import Rect
from .mutter import MutterSession, Seat
from .probe import Probe, ProbeError
from .processes import ended_with, spawn, stop
from .pulseaudio import SoundServer
from .session_bus import start_session_bus, start_session_service
from .waiting import hold_still, wait_until
from .window_managers import MANAGERS
from .xvfb import start as start_xvfb

# What the drivers take from here.
__all__ = ["Game", "ProbeError", "Session"]

# How long a repaint may take to begin after an input event, and how long the
# window must then stay unchanged for the repaint to count as finished.
FIRST_REPAINT_MS = 3000
QUIET_MS = 60


class Session:
    def __init__(self, scratch, wm_config, probe, screen="1280x1024x24", wm="openbox", event_sounds=True):
        """wm names a manager of window_managers.MANAGERS; wm_config is its
        configuration file, None for the suite's own. event_sounds=False is
        the player's choice of no event sounds, as desktops publish it."""
        self.scratch = scratch
        self.manager = MANAGERS[wm]
        self.wm_config = wm_config
        self.probe_path = probe
        self.screen = screen
        self.event_sounds = event_sounds
        self.xsettings = None
        self.xvfb = self.bus = self.wm = self.probe = self.seat = self.runtime = self.sound = None
        self.services = []
        self.programs = []
        self.snapshots = []
        self.env = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *_):
        self.close()

    def _spawn(self, argv, log, env=None):
        return spawn(argv, os.path.join(self.scratch, log), env=env)

    def _start(self):
        # The runtime folder holds the session's sockets, whose paths may be
        # 108 bytes at most: a short folder of its own, wherever the scratch
        # folder lies.
        runtime = self.runtime = tempfile.mkdtemp(prefix="karvell-session-")
        # A plain X session: nothing of the desktop this runs from, its display,
        # toolkit settings or session bus, reaches the programs.
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith(("QT_", "WAYLAND_", "XDG_", "DBUS_", "AT_SPI"))
                    and key not in ("DISPLAY", "XAUTHORITY")}
        self.env.update(XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(self.scratch, "config"),
                        XDG_CACHE_HOME=os.path.join(self.scratch, "cache"))
        wm_command = self.manager.command(self.env["XDG_CONFIG_HOME"], self.wm_config,
                                          screen="x".join(self.screen.split("x")[:2]))
        if not self.event_sounds:
            self._turn_event_sounds_off_in_gsettings()
        wm_log = os.path.join(self.scratch, f"{self.manager.name}.log")
        # The sound server is there before the manager, which may play the bell.
        self.sound = SoundServer(runtime, self.env)
        if self.manager.wayland:
            # The compositor is the display server and wants the session bus
            # from its start; its Xwayland is the programs' X server.
            self._start_bus()
            compositor = MutterSession(wm_log, self.env, wm_command, self.manager.env)
            self.wm, self.env = compositor.process, compositor.env
        else:
            self.xvfb, self.env["DISPLAY"] = start_xvfb(os.path.join(self.scratch, "xvfb.log"), self.screen, dpi=96,
                                                        noreset=True)
            # The bus starts once the display is set: the accessibility bus it
            # starts on demand takes the display from its environment.
            self._start_bus()
            # The desktop's services that the manager leaves work to are on
            # the bus before the manager starts, as a desktop session starts
            # them.
            for name in self.manager.session_services:
                service = start_session_service(name, os.path.join(self.scratch, f"{name}.log"), self.env)
                if service is not None:
                    self.services.append(service)
            if not self.event_sounds:
                self._start_xsettings()
            self.wm = spawn(wm_command, wm_log, env=dict(self.env, **self.manager.env))
        self.probe = Probe(self.probe_path, self.env, os.path.join(self.scratch, "probe.log"))
        self.ask("wait-wm 20000")
        if not self.event_sounds and self.xsettings is None:
            self._start_xsettings()
        if self.xsettings is not None and not wait_until(lambda: int(self.ask("owner _XSETTINGS_S0")[0], 0), 10):
            raise ProbeError("xsettingsd did not take the XSETTINGS selection")
        if self.manager.wayland:
            self.seat = Seat(self.env["DBUS_SESSION_BUS_ADDRESS"])
        # Some managers show windows of their own, or briefly a status
        # window, a little after they announce themselves; the programs
        # start once the screen holds still.
        hold_still(lambda: set(self.ask("viewable")), steady_s=1.0)

    def _start_bus(self):
        """A session bus of its own, as every desktop session has one."""
        self.bus, address = start_session_bus(os.path.join(self.scratch, "dbus.log"), env=self.env)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _turn_event_sounds_off_in_gsettings(self):
        """The player's choice of silence, for the managers that read GSettings
        from the suite's key file: GNOME's event sounds off, which Mutter
        reads, and Cinnamon's bell sound off, which Muffin reads instead of its
        event sounds. The later group of the same name overrides."""
        if self.manager.env.get("GSETTINGS_BACKEND") != "keyfile":
            return
        keyfile = os.path.join(self.env["XDG_CONFIG_HOME"], self.manager.config_home_path)
        with open(keyfile, "a") as settings:
            settings.write("\n[org/gnome/desktop/sound]\nevent-sounds=false\n"
                           "\n[org/cinnamon/desktop/sound]\nevent-sounds=false\n"
                           "\n[org/cinnamon/desktop/wm/preferences]\naudible-bell=false\n")

    def _start_xsettings(self):
        """An XSETTINGS manager (xsettingsd, as KDE's session runs it), which
        GTK and the programs read, saying that event sounds are off."""
        config = os.path.join(self.scratch, "xsettingsd.conf")
        with open(config, "w") as out:
            out.write("Net/EnableEventSounds 0\n")
        self.xsettings = self._spawn(["xsettingsd", "-c", config], "xsettingsd.log", env=self.env)

    def audible_bell(self):
        """Whether the X server sounds its bell itself: no desktop took it over."""
        return self.ask("audible-bell") == ["1"]

    @property
    def display(self):
        return self.env["DISPLAY"]

    def ask(self, command):
        """Sends one command to the probe; returns the words of its answer after "ok"."""
        if self.probe is None:
            raise ProbeError(f"the probe has not started (before: {command})")
        return self.probe.ask(command)

    def ask_ints(self, command):
        return [int(word, 0) for word in self.ask(command)]

    # A user's input: through the compositor's seat where the session has
    # one (Wayland), else through the X server. The probe marks each act, so
    # that "settle" awaits the repaint that follows it.

    def move(self, x, y):
        if self.seat is None:
            self.ask(f"move {x} {y}")
            return
        self.ask("act")
        # The compositor passes the motion on to its X server in its own time;
        # a press before it arrives would land where the pointer was. Mutter's
        # new virtual pointer may also drop the motion of its first moments,
        # as its keyboard drops its first key, so the motion goes again until
        # the pointer is there: it lands in the same place however often it
        # goes.
        for _ in range(3):
            self.seat.move(x, y)
            if wait_until(lambda: self.ask_ints("pointer") == [x, y], 3):
                return
        raise ProbeError(f"the pointer did not reach {x},{y} on the X server: "
                         f"it is at {' '.join(self.ask('pointer'))}")

    def button(self, down):
        if self.seat is None:
            self.ask("down" if down else "up")
            return
        self.ask("act")
        self.seat.button(down)

    def click(self, x, y):
        if self.seat is None:
            self.ask(f"click {x} {y}")
            return
        self.move(x, y)
        self.button(True)
        self.button(False)

    def key(self, combo):
        """A combination such as "alt+F4", its keys down in turn and up in reverse."""
        if self.seat is None:
            self.ask(f"key {combo}")
            return
        keysyms = self.ask_ints(f"keysyms {combo}")
        self.ask("act")
        self.seat.type(keysyms)

    def hold_key(self, name, down):
        """One key goes down, or comes up, to be held in between."""
        if self.seat is None:
            self.ask(f"key-{'down' if down else 'up'} {name}")
            return
        keysym, = self.ask_ints(f"keysyms {name}")
        self.ask("act")
        self.seat.key(keysym, down)

    def start_program(self, program, env=None):
        """program is the program's path, or its path and arguments."""
        argv = [program] if isinstance(program, str) else list(program)
        name = os.path.basename(argv[0])
        process = self._spawn(argv, f"{name}.log", env=env or self.env)
        self.programs.append(process)
        return process

    def stop_program(self, process):
        stop(process)

    def snapshot(self, name, rect=None):
        """Grabs the screen, or a part of it, as a PPM in the scratch folder."""
        rect = rect or Rect(0, 0, *[int(n) for n in self.screen.split("x")[:2]])
        path = os.path.join(self.scratch, f"{len(self.snapshots):02d}-{name}.ppm")
        try:
            self.ask(f"grab root {rect.x} {rect.y} {rect.w} {rect.h} {path}")
        except ProbeError:
            return None
        self.snapshots.append(path)
        return path

    def snapshots_to_png(self):
        for path in self.snapshots:
            if os.path.exists(path):
                ppm_to_png(path, path[:-4] + ".png")
                os.remove(path)

    def close(self):
        for process in self.programs:
            stop(process)
        if self.seat is not None:
            self.seat.close()
        if self.probe is not None:
            self.probe.close()
        stop(self.wm)
        stop(self.xsettings)
        for service in self.services:
            stop(service)
        stop(self.bus)
        if self.sound is not None:
            self.sound.close()
        stop(self.xvfb)
        if self.runtime is not None:
            shutil.rmtree(self.runtime, ignore_errors=True)


class Game:
    """One running program, seen through the X server."""

    def __init__(self, session, path, layout, env=None, app_id=None):
        """app_id: the program's desktop entry, where a check needs it."""
        self.session = session
        self.layout = layout
        self.app_id = app_id
        self.process = session.start_program(path, env)
        self.window = session.ask(f"wait-client {self.process.pid} 30000")[0]
        session.ask(f"watch {self.window}")
        # Let the first paint and the window manager's settling finish. The
        # program fits its client to the frame once it has read the frame
        # extents, which a slow build on a busy machine may do well after its
        # first paint; its answer to a ping says it has.
        self.settle(first_ms=500)
        session.ask(f"ping {self.window} 10000")
        self.wait_steady()

    def wait_steady(self):
        """Waits until the frame and client have held still for half a second."""
        hold_still(lambda: (self.refresh(), self.client), steady_s=0.5)
        return self.frame

    def refresh(self):
        """Reads the client's place and size and the frame's, from
        _NET_FRAME_EXTENTS where the manager sets them, else from the window
        that the manager frames the client with."""
        x, y, w, h, left, right, top, bottom = self.session.ask_ints(f"geom {self.window}")
        self.origin = (x, y)
        self.client = Rect(0, 0, w, h)
        self.extents_set = bool(self.session.ask(f"cards {self.window} _NET_FRAME_EXTENTS"))
        *place, self.frame_id = self.session.ask_ints(f"frame {self.window}")
        self.frame_window = Rect(*place)
        if self.extents_set:
            self.frame = Rect(x - left, y - top, w + left + right, h + top + bottom)
        else:
            self.frame = self.frame_window
        f = self.frame
        self.extents = (x - f.x, f.right - x - w, y - f.y, f.bottom - y - h)
        return self.frame

    def settle(self, first_ms=FIRST_REPAINT_MS):
        """Waits for a repaint to begin and end; answers how many damage reports it made (0: none came)."""
        return self.session.ask_ints(f"settle {first_ms} {QUIET_MS}")[0]

    def wait_quiet(self, ms):
        """Waits ms milliseconds and answers how many repaints happened meanwhile."""
        return self.session.ask_ints(f"quiet {ms}")[0]

    def to_root(self, rect):
        x, y = rect.centre()
        return self.origin[0] + x, self.origin[1] + y

    def press(self, rect):
        """A user's click on a control: the press, its repaint, the release, its repaint."""
        x, y = self.to_root(rect)
        self.session.move(x, y)
        self.session.button(True)
        self.settle()
        self.session.button(False)
        return self.settle()

    def click_and_leave(self, rect):
        """A click after which no repaint is awaited, for buttons that end the program."""
        x, y = self.to_root(rect)
        self.session.click(x, y)

    def key(self, combo):
        self.session.key(combo)

    def bells(self):
        return self.session.ask_ints("bells")[0]

    def visible(self, rect):
        return rect.intersect(self.client)

    def stats(self, rect):
        """Pixel counts in the part of a control's box the client shows."""
        part = self.visible(rect)
        if part.w == 0 or part.h == 0:
            return {"total": 0, "dark": 0, "orange": 0, "grey": 0, "hash": ""}
        total, dark, orange, grey, digest = self.session.ask(f"stats {self.window} {part.x} {part.y} {part.w} {part.h}")
        return {"total": int(total), "dark": int(dark), "orange": int(orange), "grey": int(grey), "hash": digest}

    def grab_client(self, path):
        self.session.ask(f"grab {self.window} 0 0 {self.client.w} {self.client.h} {path}")
        return read_ppm(path)

    def wait_exit(self, timeout=10):
        return ended_with(self.process, timeout)

    def alive(self):
        return self.process.poll() is None

    def stop(self):
        self.session.stop_program(self.process)
