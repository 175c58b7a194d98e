# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""A refreshable braille display of 40 cells, as a deafblind player reads the
screen reader on: BRLTTY's BrlAPI server, which Orca writes its braille to,
run headless (no screen, no speech) with BRLTTY's virtual driver, whose
display is this test. For each line the display shows, BRLTTY sends the
display its text ('Visual "..."') and its dots ('Braille "..."'); what the
display shows is read from the text, into shown (rig.lines_seen).

BRLTTY takes its server's socket in /var/lib/BrlAPI by the server's number,
so each display takes a number no other server there holds."""

import os
import re
import socket
import threading

from .lines_seen import LinesSeen, read_lines
from .processes import spawn, stop
from .waiting import wait_until

CELLS = 40
START_S = 10
_VISUAL = re.compile(r'^Visual "(.*)"$')
SOCKETS = "/var/lib/BrlAPI"


def _free_server_number():
    for number in range(40, 100):
        if not os.path.exists(os.path.join(SOCKETS, str(number))):
            return number
    raise RuntimeError(f"every BrlAPI server number from 40 to 99 is taken in {SOCKETS}")


class BrailleDisplay:
    def __init__(self, scratch, text_table="en-nabcc"):
        """Starts BRLTTY in the folder scratch, its settings, log and
        sockets apart from the machine's, with the display's text table;
        answers once the display shows BRLTTY's own first line."""
        self.shown = LinesSeen()
        self.folder = os.path.join(scratch, "brltty")
        os.makedirs(self.folder, exist_ok=True)
        self.host = f":{_free_server_number()}"
        display_socket = os.path.join(self.folder, "display")
        self.brltty = spawn(
            # Kept as the user it starts as: a release's build may drop
            # root for a user of its own, who could not write here.
            ["brltty", "--no-daemon", "--standard-error", "--stay-privileged",
             "--configuration-file=/dev/null",
             f"--preferences-file={os.path.join(self.folder, 'preferences')}",
             f"--writable-directory={self.folder}", f"--updatable-directory={self.folder}",
             f"--pid-file={os.path.join(self.folder, 'brltty.pid')}",
             "--braille-driver=vr", f"--braille-device=server:{display_socket}",
             "--screen-driver=no", "--speech-driver=no", f"--text-table={text_table}",
             f"--api-parameters=host={self.host},auth=none"],
            os.path.join(self.folder, "brltty.log"))
        self._socket = None
        try:
            self._socket = wait_until(lambda: self._connect(display_socket), START_S, step=0.05)
            if self._socket is None:
                raise RuntimeError(f"brltty offered no display at {display_socket}; see its log in {self.folder}")
            # The display says its size; BRLTTY then shows its first line.
            self._socket.sendall(f"cells {CELLS}\n".encode())
            threading.Thread(target=self._read, daemon=True).start()
            if self.shown.wait_for(lambda line: True, START_S) is None:
                raise RuntimeError(f"brltty showed nothing on the display; see its log in {self.folder}")
        except BaseException:
            self.close()
            raise

    @property
    def env(self):
        """What a BrlAPI client, such as Orca, finds the server by."""
        return {"BRLAPI_HOST": self.host, "BRLAPI_AUTH": "none"}

    def _connect(self, path):
        if self.brltty.poll() is not None:
            raise RuntimeError(f"brltty ended with status {self.brltty.returncode}; see its log in {self.folder}")
        connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            connection.connect(path)
        except OSError:
            connection.close()
            return None
        return connection

    def _read(self):
        read_lines(lambda: self._socket.recv(65536), self._take)

    def _take(self, line):
        visual = _VISUAL.match(line.rstrip("\r"))
        if visual:
            self.shown.add(re.sub(r"\\(.)", r"\1", visual.group(1)).rstrip())

    def close(self):
        # BRLTTY heeds a stop only while its display is connected: without
        # one, it waits in its driver for the next.
        stop(self.brltty, grace=5)
        if self._socket is not None:
            self._socket.close()
        for name in (self.host[1:], "." + self.host[1:]):
            try:
                os.unlink(os.path.join(SOCKETS, name))
            except FileNotFoundError:
                pass
