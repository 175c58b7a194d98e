# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""sway, the tiling compositor, as the display server of a Wayland session:
its headless backend with one screen and its Xwayland, as an unprivileged
user, since sway refuses to run as root.

sway runs as nobody in a runtime folder of that user's; the programs and
the tools that read and drive the session, which this test runs as itself,
reach its Wayland socket by its path. What sway knows of its windows comes
from its tree (swaymsg), its screen from grim, and keys come through a
virtual keyboard on its seat (wtype), as an on-screen keyboard's do, to a
native window, and through the X server to an X11 one.
"""

import json
import os
import pwd
import shutil
import subprocess

from .processes import ServerError, spawn, stop
from .shell_base import Shell
from .waiting import wait_until
from .xvfb import open_x11_socket_folder

START_S = 30
USER = "nobody"
TOOLS = ("sway", "swaymsg", "grim", "wtype", "setpriv", "xhost")


class VirtualKeyboard:
    name = "the shell's seat"

    def __init__(self, env):
        self.env = env

    def press_key(self, name):
        # Each wtype is a new keyboard: sway hands it to the focused window
        # only once it exists, so a key pressed at once would already be
        # down when the window first sees the keyboard.
        subprocess.run(["wtype", "-s", "300", "-k", name], env=self.env, check=True, capture_output=True,
                       timeout=10)


class Sway(Shell):
    @staticmethod
    def missing():
        """Why this machine cannot run sway's headless session, or None."""
        lacking = [tool for tool in TOOLS if shutil.which(tool) is None]
        return f"no {', '.join(lacking)}" if lacking else None

    def __init__(self, runtime, env, probe=None, screen="1280x1024"):
        """Starts sway with a runtime folder of its user's under runtime; env
        is then the session's environment for its clients. Keys go through
        sway's seat to a native window, and through the X probe to an X11
        one."""
        self.runtime = runtime
        self.log = os.path.join(runtime, "sway.log")
        user = pwd.getpwnam(USER)
        self.home = os.path.join(runtime, "sway")
        os.makedirs(self.home, mode=0o700)
        told = os.path.join(self.home, "display")
        config = os.path.join(self.home, "config")
        with open(config, "w") as text:
            # sway names its Xwayland's display to the programs it starts:
            # the first of them lets this test's user in, as the X server
            # lets only its own user, and writes the display down.
            text.write(f"output HEADLESS-1 resolution {screen} position 0 0\nxwayland enable\n"
                       f"exec xhost +si:localuser:{pwd.getpwuid(os.getuid()).pw_name} && "
                       f"echo \"$DISPLAY\" > {told}.new && mv {told}.new {told}\n")
        for path in (self.home, config):
            os.chown(path, user.pw_uid, user.pw_gid)
        open_x11_socket_folder()
        sway_env = {"HOME": self.home, "XDG_RUNTIME_DIR": self.home, "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
                    "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
        self.process = spawn(["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--clear-groups",
                              "sway", "--config", config], self.log, env=sway_env)
        try:
            if not wait_until(lambda: self._alive() and os.path.exists(told) and self._sockets(), START_S, step=0.2):
                raise ServerError(f"sway did not come up within {START_S} s; see {self.log}")
            with open(told) as text:
                display = text.read().strip()
        except BaseException:
            self.close()
            raise
        wayland, self.ipc = self._sockets()
        self.env = dict(env)
        self.env.update(WAYLAND_DISPLAY=wayland, DISPLAY=display, SWAYSOCK=self.ipc, XDG_SESSION_TYPE="wayland",
                        XDG_CURRENT_DESKTOP="sway")
        self.seat = VirtualKeyboard(self.env)
        self.probe_path = probe

    def _alive(self):
        if self.process.poll() is not None:
            raise ServerError(f"sway ended with status {self.process.returncode}; see {self.log}")
        return True

    def _sockets(self):
        names = os.listdir(self.home)
        wayland = [name for name in names if name.startswith("wayland-") and not name.endswith(".lock")]
        ipc = [name for name in names if name.startswith("sway-ipc.")]
        if not wayland or not ipc:
            return None
        return os.path.join(self.home, wayland[0]), os.path.join(self.home, ipc[0])

    def _message(self, *words, kind=None):
        command = ["swaymsg", "--raw"] + (["-t", kind] if kind else []) + list(words)
        result = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=10)
        if result.returncode != 0:
            raise ServerError(f"swaymsg {' '.join(words or [kind])}: {result.stdout}{result.stderr}")
        return json.loads(result.stdout)

    def windows(self):
        found = []

        def walk(node):
            if node.get("pid"):
                # The frame: the title bar above the window's box, which holds
                # the border.
                rect, title = node["rect"], node["deco_rect"]
                top = rect["y"] - title["height"]
                properties = node.get("window_properties") or {}
                found.append({"title": node["name"], "pid": node["pid"], "x11": node.get("shell") == "xwayland",
                              "entry": node.get("app_id") or None, "class": properties.get("class"),
                              "frame": [rect["x"], top, rect["width"], rect["height"] + title["height"]],
                              "maximizable": node["type"] != "floating_con", "focused": node["focused"]})
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(self._message(kind="get_tree"))
        return found

    @staticmethod
    def entry_of(window):
        return window["entry"]

    def seat_for(self, way):
        """Each wtype is a keyboard new to Xwayland, which from 24.1.14 on
        delivers to no X11 client the first key after the keys come from
        another keyboard: an X11 window gets its keys through the X server."""
        if way != "xwayland":
            return self.seat
        return self._x_test_seat()

    def close_window(self, window):
        self._message(f"[pid={int(window['pid'])}]", "kill")

    def maximise(self, window):
        self._message(f"[pid={int(window['pid'])}]", "fullscreen", "enable")

    def screenshot(self, path, rect):
        x, y, width, height = rect
        subprocess.run(["grim", "-t", "png", "-g", f"{x},{y} {width}x{height}", path], env=self.env, check=True,
                       capture_output=True, timeout=20)
        return path

    def close(self):
        self._close_x_test_seat()
        stop(self.process)
