# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""Weston on its headless backend, optionally with Xwayland, as the session
of a Wayland desktop."""

import os
import re
import subprocess

from .processes import spawn, stop
from .waiting import wait_until
from .xvfb import open_x11_socket_folder

SOCKET = "karvell-test"


class Weston:
    def __init__(self, runtime, xwayland):
        """Starts the compositor in the runtime folder, its log there too;
        env is then the session's environment for its clients."""
        self.runtime = runtime
        self.log = os.path.join(runtime, "weston.log")
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith(("QT_", "WAYLAND_", "XDG_")) and key not in ("DISPLAY", "XAUTHORITY")}
        # No weston.ini of the machine's: the compositor as it comes.
        self.env.update(XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(runtime, "config"))
        argv = ["weston", "--backend=headless-backend.so", f"--socket={SOCKET}", "--idle-time=0", "--debug"]
        if xwayland:
            argv.append("--xwayland")
            open_x11_socket_folder()
        self.weston = spawn(argv, self.log, env=self.env)
        if not wait_until(lambda: os.path.exists(os.path.join(runtime, SOCKET)), 30):
            raise RuntimeError(f"weston did not open its socket; see {self.log}")
        self.env.update(WAYLAND_DISPLAY=SOCKET, XDG_SESSION_TYPE="wayland")
        if xwayland:
            found = wait_until(lambda: re.search(r"xserver listening on display (:\d+)", self._log_text()), 30)
            if not found:
                raise RuntimeError(f"weston started no Xwayland; see {self.log}")
            self.env["DISPLAY"] = found.group(1)

    def _log_text(self):
        with open(self.log, errors="replace") as text:
            return text.read()

    def native_window(self, title, app_id):
        """The compositor's own view of a program's native top-level window (an
        xdg_toplevel) of that title and app id: its place and size, from the
        scene graph that weston-debug reads, or None."""
        graph = subprocess.run(["weston-debug", "scene-graph"], env=self.env, capture_output=True, text=True,
                               timeout=10).stdout
        # Each view's line names the window, and the next one its place:
        #   View 0 (role xdg_toplevel, PID 16, surface ID 13, top-level window 'T' of A, 0x55...):
        # up to Weston 14, and from Weston 16 on, the description quoted:
        #   View 3-1-1 (role xdg_toplevel, PID 16, 'top-level window 'T' of A'):
        pattern = (r"role xdg_toplevel, PID \d+, [^\n]*?top-level window '" + re.escape(title)
                   + r"' of " + re.escape(app_id) + r"(?![\w.-])[^\n]*\n\s*position: \((-?\d+), (-?\d+)\) -> "
                   + r"\((-?\d+), (-?\d+)\)")
        found = re.search(pattern, graph)
        if not found:
            return None
        x, y, right, bottom = map(int, found.groups())
        return x, y, right - x, bottom - y

    def close(self):
        stop(self.weston)
