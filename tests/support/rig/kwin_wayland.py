# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""KWin as the display server of Plasma's Wayland session: its virtual
backend with one screen and its Xwayland, on the session's bus.

Debian's kwin_wayland carries a file capability (to raise its own limits)
that a machine without the right to grant it refuses to run; a copy of the
binary, which carries none, starts anywhere. What KWin knows of its windows
is read by a script loaded into it through its scripting interface, which
prints them to KWin's log; its screen comes through its screenshot service,
whose callers KWin otherwise checks against their desktop entries.
"""

import json
import os
import re
import select
import shutil
import tempfile
import uuid

from .processes import ServerError, ServiceMissing, spawn, stop
from .shell_base import Shell
from .waiting import wait_until
from .window_managers import offered_options
from .xvfb import open_x11_socket_folder

START_S = 60
SOCKET = "karvell-kwin"
# Plasma 5's scripts list windows as clients, Plasma 6's as windows.
WINDOWS_SCRIPT = """
const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
const active = workspace.activeWindow !== undefined ? workspace.activeWindow : workspace.activeClient;
print("MARK " + JSON.stringify(windows.map(window => ({
    title: window.caption, pid: window.pid, entry: window.desktopFileName, x11: !window.wayland,
    frame: [window.frameGeometry.x, window.frameGeometry.y, window.frameGeometry.width, window.frameGeometry.height],
    maximizable: window.maximizable, focused: window === active}))));
"""
ACT_SCRIPT = """
const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
windows.filter(window => window.pid === PID).forEach(window => { ACTION; });
print("MARK done");
"""
OPTIONS = ("--virtual", "--xwayland", "--socket", "--width", "--height")
QUIET_OPTIONS = ("--no-lockscreen", "--no-global-shortcuts", "--no-kactivities")


class KWinWayland(Shell):
    @staticmethod
    def missing():
        """Why this machine cannot run KWin's headless session, or None."""
        if shutil.which("kwin_wayland") is None:
            return "no kwin_wayland"
        lacking = [option for option in OPTIONS if option not in offered_options(KWinWayland._program())]
        return f"kwin_wayland offers no {', '.join(lacking)} here" if lacking else None

    @staticmethod
    def _program():
        # The copy keeps the name: KWin's own platform plugin serves only a
        # program of that name.
        folder = os.path.join(tempfile.gettempdir(), f"karvell-kwin-{os.getuid()}")
        copy = os.path.join(folder, "kwin_wayland")
        original = shutil.which("kwin_wayland")
        # A copy older than the installed KWin is of a KWin since upgraded.
        if not os.path.exists(copy) or os.path.getmtime(copy) < os.path.getmtime(original):
            os.makedirs(folder, exist_ok=True)
            shutil.copyfile(original, copy + ".new")
            os.chmod(copy + ".new", 0o755)
            os.replace(copy + ".new", copy)
        return copy

    def __init__(self, runtime, env, probe, screen="1280x1024"):
        """Starts KWin with its folders under runtime, on the session bus that
        env names; env is then the session's environment for its clients.
        probe is the X probe, through which keys reach X11 windows."""
        self.runtime = runtime
        self.log = os.path.join(runtime, "kwin.log")
        self.env = dict(env)
        self.env.update(XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(runtime, "config"),
                        XDG_CACHE_HOME=os.path.join(runtime, "cache"), KWIN_WAYLAND_NO_PERMISSION_CHECKS="1",
                        KWIN_SCREENSHOT_NO_PERMISSION_CHECKS="1")
        # Plasma 6 asks the user before an X11 client's XTEST events, which
        # reach it through its input emulation, may drive the seat; the
        # test's keys come that way, so the session allows them without.
        config = self.env["XDG_CONFIG_HOME"]
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "kwinrc"), "w") as settings:
            settings.write("[Xwayland]\nXwaylandEisNoPrompt=true\n")
        self.probe_path = probe
        width, height = screen.split("x")
        program = self._program()
        quiet = [option for option in QUIET_OPTIONS if option in offered_options(program)]
        # KWin names its Xwayland's display only to the programs it starts:
        # the first of them writes it down.
        told = os.path.join(runtime, "display")
        teller = os.path.join(runtime, "tell-display")
        with open(teller, "w") as script:
            script.write(f"#!/bin/sh\necho \"$DISPLAY $XAUTHORITY\" > {told}.new && mv {told}.new {told}\n")
        os.chmod(teller, 0o755)
        open_x11_socket_folder()
        self.process = spawn([program, "--virtual", "--xwayland", "--socket", SOCKET, "--width", width,
                              "--height", height, *quiet, teller], self.log,
                             env=dict(self.env, QT_QPA_PLATFORM="wayland"))
        try:
            if not wait_until(lambda: self._alive() and os.path.exists(told), START_S, step=0.2):
                raise ServerError(f"kwin_wayland started no Xwayland within {START_S} s; see {self.log}")
            with open(told) as text:
                display, *auth = text.read().split()
        except BaseException:
            self.close()
            raise
        self.env.update(DISPLAY=display, WAYLAND_DISPLAY=SOCKET, XDG_SESSION_TYPE="wayland",
                        XDG_CURRENT_DESKTOP="KDE")
        if auth:
            self.env["XAUTHORITY"] = auth[0]

    def _alive(self):
        if self.process.poll() is not None:
            raise ServerError(f"kwin_wayland ended with status {self.process.returncode}; see {self.log}")
        return True

    def _bus(self):
        from gi.repository import Gio

        return Gio.DBusConnection.new_for_address_sync(
            self.env["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def _call(self, bus, path, interface, method, signature=None, *args):
        from gi.repository import GLib

        try:
            return bus.call_sync("org.kde.KWin", path, interface, method,
                                 GLib.Variant(signature, args) if signature else None, None, 0, 10000, None).unpack()
        except GLib.Error as error:
            raise ServerError(f"kwin: {method}: {error.message}") from error

    def run_script(self, text):
        """Runs a script inside KWin; answers what it printed after MARK."""
        name = f"karvell-{uuid.uuid4().hex}"
        path = os.path.join(self.runtime, f"{name}.js")
        marker = f"MARK-{name}"
        with open(path, "w") as script:
            script.write(text.replace("MARK", marker))
        bus = self._bus()
        try:
            number, = self._call(bus, "/Scripting", "org.kde.kwin.Scripting", "loadScript", "(ss)", path, name)
            # Plasma 6 keeps a script's object under /Scripting, Plasma 5 at the top.
            try:
                self._call(bus, f"/Scripting/Script{number}", "org.kde.kwin.Script", "run")
            except ServerError:
                self._call(bus, f"/{number}", "org.kde.kwin.Script", "run")
            found = wait_until(lambda: re.search(re.escape(marker) + r" (.*)", self._log_text()), 5)
            self._call(bus, "/Scripting", "org.kde.kwin.Scripting", "unloadScript", "(s)", name)
        finally:
            bus.close_sync(None)
        if not found:
            raise ServerError(f"kwin ran no script {path}; see {self.log}")
        return found.group(1)

    def _log_text(self):
        with open(self.log, errors="replace") as text:
            return text.read()

    def windows(self):
        return json.loads(self.run_script(WINDOWS_SCRIPT))

    @staticmethod
    def entry_of(window):
        return window["entry"] or None

    def _act_on(self, window, action):
        self.run_script(ACT_SCRIPT.replace("PID", str(int(window["pid"]))).replace("ACTION", action))

    def close_window(self, window):
        """Closes the window as its title bar's close button does."""
        self._act_on(window, "window.closeWindow()")

    def maximise(self, window):
        self._act_on(window, "window.setMaximize(true, true)")

    def seat_for(self, way):
        """Keys through the X server for an X11 window: KWin offers a test
        client no seat of its own."""
        if way != "xwayland":
            return None
        return self._x_test_seat()

    def screenshot(self, path, rect):
        """The screen's rectangle (x, y, width, height) as a PNG at path,
        through KWin's screenshot service, which writes raw pixels to a pipe."""
        from gi.repository import Gio, GLib
        from PIL import Image

        read_end, write_end = os.pipe()
        bus = self._bus()
        try:
            # The list holds a copy of the descriptor of its own, so the pipe
            # never ends: the image's size says how much to read.
            fds = Gio.UnixFDList.new()
            fds.append(write_end)
            os.close(write_end)
            reply, _ = bus.call_with_unix_fd_list_sync(
                "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureArea",
                GLib.Variant("(iiuua{sv}h)", (*rect[:2], rect[2], rect[3], {}, 0)), None, 0, 10000, fds, None)
            info = reply.unpack()[0]
            width, height, stride = int(info["width"]), int(info["height"]), int(info["stride"])
            data = bytearray()
            while len(data) < stride * height:
                ready, _, _ = select.select([read_end], [], [], 10)
                if not ready:
                    raise ServerError(f"kwin wrote {len(data)} of a screenshot's {stride * height} bytes")
                data += os.read(read_end, stride * height - len(data))
        except GLib.Error as error:
            # Plasma 6's screenshots need OpenGL, which its virtual backend
            # lacks on a machine without a render node: up to 6.3 it offers
            # no service then, and later ones cancel every capture.
            if "UnknownObject" in error.message or ("Cancelled" in error.message and self._software()):
                raise ServiceMissing("KWin offers no screenshot service here (its compositing is software)") \
                    from error
            raise ServerError(f"kwin: CaptureArea: {error.message}") from error
        finally:
            os.close(read_end)
            bus.close_sync(None)
        Image.frombuffer("RGBA", (width, height), bytes(data), "raw", "BGRA", stride, 1).save(path)
        return path

    def _software(self):
        """Whether KWin fell back from the compositing it was configured
        with, as it does to software where OpenGL is missing."""
        return "Configured compositor not supported by Platform" in self._log_text()

    def close(self):
        self._close_x_test_seat()
        stop(self.process)
