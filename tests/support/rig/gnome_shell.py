# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""GNOME Shell as the display server of a Wayland session: its headless
backend with one virtual monitor and its Xwayland, on the session's bus and
a system bus of the session's own (the shell asks the system bus for logind
as it starts, and gives up without one).

What the shell knows of each window is read through its evaluation
(org.gnome.Shell.Eval), and the screen through its screenshot service; both
answer only in the shell's unsafe mode, which a small extension of the
session's own turns on as the shell starts. The extension also hands the
scripts that the shell evaluates the shell's modules they use, as
karvellTest.Meta, .Shell and .Main: how a script reaches them has changed
between the shell's versions. Input goes through Mutter's
remote desktop session on the shell's bus (rig.mutter.Seat), as for Mutter.
"""

import glob
import json
import os
import re
import subprocess

from .mutter import Seat, public_x11_display
from .processes import ServerError, spawn, stop
from .session_bus import start_session_bus
from .waiting import wait_until
from .window_managers import offered_options
from .xvfb import open_x11_socket_folder

START_S = 60
NEEDED = ("--headless", "--virtual-monitor", "--wayland-display")
SOCKET = "karvell-shell"
EXTENSION = "karvell-test@example.karvell"
# An extension is a script up to GNOME 44, a module from 45 on.
ENABLE = "globalThis.karvellTest = {Meta, Shell, Main}; global.context.unsafe_mode = true;"
EXTENSION_SCRIPT = f"""const {{Meta, Shell}} = imports.gi;
const Main = imports.ui.main;
function init() {{ return {{ enable() {{ {ENABLE} }}, disable() {{}} }}; }}
"""
EXTENSION_MODULE = f"""import Meta from 'gi://Meta';
import Shell from 'gi://Shell';
import * as Main from 'resource:///org/gnome/shell/ui/main.js';
import {{Extension}} from 'resource:///org/gnome/shell/extensions/extension.js';
export default class TestSession extends Extension {{ enable() {{ {ENABLE} }} disable() {{}} }}
"""

# Each window as the shell sees it: its title, the desktop entry its window
# tracker ties it to (a made-up "window:N" where it finds none), its client's
# kind, its frame on the screen, and whether it may be maximised.
WINDOWS_JS = """
const {Meta, Shell} = karvellTest;
global.get_window_actors().map(actor => actor.meta_window).map(window => {
    const frame = window.get_frame_rect();
    return {title: window.get_title(), pid: window.get_pid(),
            entry: Shell.WindowTracker.get_default().get_window_app(window)?.get_id() ?? null,
            x11: window.get_client_type() === Meta.WindowClientType.X11,
            frame: [frame.x, frame.y, frame.width, frame.height], maximizable: window.can_maximize(),
            focused: window.has_focus()};
})
"""
LEAVE_OVERVIEW_JS = """
(() => {
    const {Main} = karvellTest;
    if (Main.layoutManager._startingUp)
        return false;
    Main.overview.hide();
    return !Main.overview.visible && !Main.overview.animationInProgress;
})()
"""
STARTS_JS = "karvellTest.Shell.WindowTracker.get_default().get_startup_sequences().map(sequence => sequence.get_id())"


def shell_version():
    """The shell's major version."""
    output = subprocess.run(["gnome-shell", "--version"], capture_output=True, text=True, check=False).stdout
    found = re.search(r"(\d+)\.", output)
    return int(found.group(1)) if found else 0


class GnomeShell:
    @staticmethod
    def missing():
        """Why this machine cannot run the shell's headless session, or None."""
        lacking = [option for option in NEEDED if option not in offered_options("gnome-shell")]
        return f"gnome-shell offers no {', '.join(lacking)} here" if lacking else None

    def __init__(self, runtime, env, probe=None, screen="1280x1024"):
        """Starts the shell with its folders under runtime, on the session bus
        that env names; env is then the session's environment for its
        clients. Keys go through the shell's own seat, so no X probe is
        needed."""
        self.runtime = runtime
        self.log = os.path.join(runtime, "gnome-shell.log")
        self.env = dict(env)
        self.env.update(XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(runtime, "config"),
                        XDG_DATA_HOME=os.path.join(runtime, "data"), XDG_CACHE_HOME=os.path.join(runtime, "cache"),
                        GSETTINGS_BACKEND="keyfile")
        self._write_settings()
        self.system_bus = self.process = self.seat = None
        try:
            self.system_bus, system_address = start_session_bus(os.path.join(runtime, "system-dbus.log"),
                                                                env=self.env)
            self.env["DBUS_SYSTEM_BUS_ADDRESS"] = system_address
            open_x11_socket_folder()
            # A shell that is a Wayland compositor alone (GNOME 49 on) has no
            # --wayland to ask for it.
            wayland = ["--wayland"] if "--wayland" in offered_options("gnome-shell") else []
            self.process = spawn(["gnome-shell", *wayland, "--headless", "--virtual-monitor", screen,
                                  "--wayland-display", SOCKET], self.log, env=self.env)
            display = wait_until(self._display, START_S, step=0.2)
            if not display or not wait_until(self._unsafe, START_S, step=0.5):
                raise ServerError(f"gnome-shell did not come up within {START_S} s; see {self.log}")
            auth = glob.glob(os.path.join(runtime, ".mutter-Xwaylandauth.*"))
            self.env.update(DISPLAY=display, WAYLAND_DISPLAY=SOCKET, XDG_SESSION_TYPE="wayland",
                            XDG_CURRENT_DESKTOP="GNOME")
            if auth:
                self.env["XAUTHORITY"] = auth[0]
            # A session starts in the overview, where no window has the focus
            # and keys go to its search; GNOME 48 shows it only once its start
            # is over, after the unsafe mode is on.
            if not wait_until(lambda: self.evaluate(LEAVE_OVERVIEW_JS), START_S, step=0.5):
                raise ServerError(f"gnome-shell stayed in its overview; see {self.log}")
            self.seat = Seat(self.env["DBUS_SESSION_BUS_ADDRESS"])
        except BaseException:
            self.close()
            raise

    def _write_settings(self):
        extension = os.path.join(self.env["XDG_DATA_HOME"], "gnome-shell", "extensions", EXTENSION)
        os.makedirs(extension, exist_ok=True)
        with open(os.path.join(extension, "metadata.json"), "w") as metadata:
            json.dump({"uuid": EXTENSION, "name": "Test session", "description": "Turns on the unsafe mode",
                       "shell-version": [str(version) for version in range(40, 60)]}, metadata)
        with open(os.path.join(extension, "extension.js"), "w") as script:
            script.write(EXTENSION_MODULE if shell_version() >= 45 else EXTENSION_SCRIPT)
        settings = os.path.join(self.env["XDG_CONFIG_HOME"], "glib-2.0", "settings")
        os.makedirs(settings, exist_ok=True)
        with open(os.path.join(settings, "keyfile"), "w") as keyfile:
            # The welcome tour would open over the programs' windows.
            keyfile.write(f"[org/gnome/shell]\nenabled-extensions=['{EXTENSION}']\n"
                          "welcome-dialog-last-shown-version='999'\n")

    def _display(self):
        return public_x11_display(self.process, self.log, "gnome-shell")

    def _unsafe(self):
        try:
            return self.evaluate("global.context.unsafe_mode") is True
        except ServerError:
            return False

    def _call(self, interface_path, method, signature, *args):
        from gi.repository import Gio, GLib

        bus = Gio.DBusConnection.new_for_address_sync(
            self.env["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        try:
            path, interface = interface_path
            return bus.call_sync("org.gnome.Shell", path, interface, method, GLib.Variant(signature, args), None, 0,
                                 10000, None).unpack()
        except GLib.Error as error:
            raise ServerError(f"gnome-shell: {method}: {error.message}") from error
        finally:
            bus.close_sync(None)

    def evaluate(self, script):
        """The value of a script run inside the shell; the shell hands it over
        as JSON."""
        done, result = self._call(("/org/gnome/Shell", "org.gnome.Shell"), "Eval", "(s)", script)
        if not done:
            raise ServerError(f"gnome-shell could not evaluate {script.strip()[:60]}...: {result}")
        return json.loads(result) if result else None

    def windows(self):
        return self.evaluate(WINDOWS_JS)

    def seat_for(self, _way):
        return self.seat

    def launch_environment(self, entry):
        """What the shell hands a program it starts from its desktop entry:
        a start it waits for, which the window's first showing ends. Without
        it, GNOME Shell 48 opens a new window without the focus."""
        start = self.evaluate(
            "global.create_app_launch_context(0, -1).get_startup_notify_id("
            f"karvellTest.Shell.AppSystem.get_default().lookup_app('{entry}.desktop').get_app_info(), [])")
        return {"DESKTOP_STARTUP_ID": start, "XDG_ACTIVATION_TOKEN": start}

    @staticmethod
    def entry_of(window):
        entry = window["entry"] or ""
        return entry[: -len(".desktop")] if entry.endswith(".desktop") else None

    def _act_on(self, window, action):
        self.evaluate("global.get_window_actors().map(actor => actor.meta_window)"
                      f".filter(window => window.get_pid() === {int(window['pid'])}).forEach(window => {action})")

    def close_window(self, window):
        """Closes the window as its title bar's close button does."""
        self._act_on(window, "window.delete(global.get_current_time())")

    def maximise(self, window):
        # A Mutter without maximise flags maximises both ways with none.
        self._act_on(window, "karvellTest.Meta.MaximizeFlags ? window.maximize(karvellTest.Meta.MaximizeFlags.BOTH)"
                             " : window.maximize()")

    def pending_starts(self):
        """The starts the shell still waits for (its busy cursor shows while any is)."""
        return self.evaluate(STARTS_JS)

    def screenshot(self, path, rect):
        """The screen's rectangle (x, y, width, height) as a PNG at path."""
        done, _ = self._call(("/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot"), "ScreenshotArea",
                             "(iiiibs)", *rect, False, path)
        if not done:
            raise ServerError(f"gnome-shell took no screenshot of {rect}")
        return path

    def close(self):
        if self.seat is not None:
            self.seat.close()
        stop(self.process)
        stop(self.system_bus)
