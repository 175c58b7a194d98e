# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""GNOME's compositor, Mutter, as the display server of a Wayland session:
its headless backend with one virtual monitor, and the Xwayland it starts
for X clients, which it manages as their window manager.

Mutter starts Xwayland only where /tmp/.X11-unix is open to all (mode 1777),
names the display it took in its log and writes the X authority into the
runtime folder. It needs the session bus from the start.
"""

import glob
import os
import re

from .processes import ServerError, spawn, stop
from .waiting import wait_until
from .xvfb import open_x11_socket_folder

START_S = 30


def public_x11_display(process, log, name):
    """The X display that Mutter (or a shell built on it) names in its log
    for its Xwayland, or None before it has; raises should it have ended."""
    if process.poll() is not None:
        raise ServerError(f"{name} ended with status {process.returncode}; see {log}")
    with open(log, errors="replace") as text:
        found = re.search(r"Using public X11 display (:\d+)", text.read())
    return found.group(1) if found else None

class MutterSession:
    def __init__(self, log, env, argv, extra_env=None):
        """Starts Mutter with the command line argv (which names the Wayland
        socket after --wayland-display) and env (which names the runtime
        folder and the session bus), its output in the file log; env is then
        the session's environment for its clients, as a GNOME session on
        Wayland has it."""
        self.log = log
        self.env = dict(env)
        socket = argv[argv.index("--wayland-display") + 1]
        open_x11_socket_folder()
        self.process = spawn(argv, log, env=dict(self.env, **(extra_env or {})))
        try:
            display = wait_until(self._display, START_S, step=0.1)
            if not display:
                raise ServerError(f"mutter started no Xwayland within {START_S} s; see {log}")
            runtime = self.env["XDG_RUNTIME_DIR"]
            auth = glob.glob(os.path.join(runtime, ".mutter-Xwaylandauth.*"))
            if not auth:
                raise ServerError(f"mutter wrote no X authority into {runtime}; see {log}")
        except BaseException:
            stop(self.process)
            raise
        self.env.update(DISPLAY=display, XAUTHORITY=auth[0], WAYLAND_DISPLAY=socket, XDG_SESSION_TYPE="wayland")

    def _display(self):
        return public_x11_display(self.process, self.log, "mutter")


class Seat:
    """Input through the compositor's own seat, where a user's devices are:
    a remote desktop session of Mutter's (org.gnome.Mutter.RemoteDesktop) on
    the session bus. Mutter takes its title bar buttons and its key bindings
    from there alone; input through the X server's XTEST reaches the X
    clients but not the compositor. The session lasts as long as this
    connection to the bus."""

    SERVICE = "org.gnome.Mutter.RemoteDesktop"
    SESSION = "org.gnome.Mutter.RemoteDesktop.Session"
    BUTTON_LEFT = 0x110  # BTN_LEFT, as evdev names the first button
    SHIFT = 0xffe1  # the keysym Shift_L
    FAR = 100000.0  # further than any screen reaches: the pointer stops at its edge

    def __init__(self, address):
        from gi.repository import Gio  # the system's GObject bindings, which the accessibility bus needs too

        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        self.bus = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
        self.path = wait_until(self._create_session, START_S, step=0.2)
        if not self.path:
            raise ServerError("mutter offers no remote desktop session on the session bus")
        self._call("Start")
        # The first key of a new virtual keyboard goes nowhere: a user's
        # keyboard has long been there when a program starts, so a Shift
        # goes first.
        self.key(self.SHIFT, True)
        self.key(self.SHIFT, False)

    def _create_session(self):
        from gi.repository import GLib

        try:
            return self.bus.call_sync(self.SERVICE, "/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop",
                                      "CreateSession", None, None, 0, 5000, None).unpack()[0]
        except GLib.Error:
            return None  # not on the bus yet

    def _call(self, method, signature=None, *args):
        from gi.repository import GLib

        parameters = GLib.Variant(signature, args) if signature else None
        self.bus.call_sync(self.SERVICE, self.path, self.SESSION, method, parameters, None, 0, 5000, None)

    def move(self, x, y):
        """The pointer to (x, y) on the screen: relative motion, the one kind
        that needs no screen cast, first to the top left corner, then on."""
        self._call("NotifyPointerMotionRelative", "(dd)", -self.FAR, -self.FAR)
        self._call("NotifyPointerMotionRelative", "(dd)", float(x), float(y))

    def button(self, down):
        self._call("NotifyPointerButton", "(ib)", self.BUTTON_LEFT, bool(down))

    def key(self, keysym, down):
        self._call("NotifyKeyboardKeysym", "(ub)", keysym, bool(down))

    name = "the shell's seat"
    KEYSYMS = {"Tab": 0xff09, "space": 0x20}

    def press_key(self, name):
        """A key of KEYSYMS, down and up."""
        self.type([self.KEYSYMS[name]])

    def type(self, keysyms):
        """A combination such as Alt+F4: its keys down in turn, then up in reverse."""
        for keysym in keysyms:
            self.key(keysym, True)
        for keysym in reversed(keysyms):
            self.key(keysym, False)

    def close(self):
        try:
            self._call("Stop")
        finally:
            self.bus.close_sync(None)
