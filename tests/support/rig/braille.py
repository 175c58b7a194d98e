# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""A refreshable braille display of 40 cells, as a deafblind player reads the
screen reader on: BRLTTY's BrlAPI server, which Orca writes its braille to,
run headless (no screen, no speech) with BRLTTY's terminal driver on a
pseudo-terminal, whose other end is this test. For each line the display
shows, BRLTTY writes the terminal the line's text, then its dots as Unicode
braille on the line below; what the display shows is read from the text,
into shown (rig.lines_seen). The terminal driver comes with BRLTTY on every
release; the virtual driver, which serves a display over a socket, is not in
unstable's package.

BRLTTY takes its server's socket in /var/lib/BrlAPI by the server's number,
so each display takes a number no other server there holds."""

import os
import pty
import re
import threading
import tty

from .lines_seen import LinesSeen, read_lines
from .processes import spawn, stop

CELLS = 40
START_S = 10
SOCKETS = "/var/lib/BrlAPI"
# The terminal driver, on a VT100, homes the cursor and clears the screen,
# writes the line's text, and goes down a line for the dots.
_LINE = re.compile(rb"\x1b\[H(?:\x1b\[H)*\x1b\[J([^\x1b\r]*)\r?\x1b\[1B")


def _terminal_lines(pending):
    """The lines' texts in what the terminal was written so far, and what is
    left after the last."""
    lines = list(_LINE.finditer(pending))
    return [line.group(1) for line in lines], pending[lines[-1].end():] if lines else pending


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
        # The test keeps the display's end open too: while no one holds it,
        # reading the test's end fails.
        self._terminal, self._display = pty.openpty()
        # Bytes as BRLTTY writes them, no line discipline between.
        tty.setraw(self._display)
        self.brltty = spawn(
            # Kept as the user it starts as: a release's build may drop
            # root for a user of its own, who could not write here.
            ["brltty", "--no-daemon", "--standard-error", "--stay-privileged",
             "--configuration-file=/dev/null",
             f"--preferences-file={os.path.join(self.folder, 'preferences')}",
             f"--writable-directory={self.folder}", f"--updatable-directory={self.folder}",
             f"--pid-file={os.path.join(self.folder, 'brltty.pid')}",
             "--braille-driver=tt", f"--braille-device={os.ttyname(self._display)}",
             f"--braille-parameters=tt:term=vt100,lines=1,columns={CELLS}",
             "--screen-driver=no", "--speech-driver=no", f"--text-table={text_table}",
             f"--api-parameters=host={self.host},auth=none"],
            os.path.join(self.folder, "brltty.log"))
        try:
            threading.Thread(target=self._read, daemon=True).start()
            if self.shown.wait_for(lambda line: line.startswith("BRLTTY"), START_S) is None:
                raise RuntimeError(f"brltty showed nothing on the display; see its log in {self.folder}")
        except BaseException:
            self.close()
            raise

    @property
    def env(self):
        """What a BrlAPI client, such as Orca, finds the server by."""
        return {"BRLAPI_HOST": self.host, "BRLAPI_AUTH": "none"}

    def _read(self):
        read_lines(lambda: os.read(self._terminal, 65536), lambda line: self.shown.add(line.rstrip()),
                   split=_terminal_lines)

    def close(self):
        stop(self.brltty, grace=5)
        os.close(self._display)
        os.close(self._terminal)
        for name in (self.host[1:], "." + self.host[1:]):
            try:
                os.unlink(os.path.join(SOCKETS, name))
            except FileNotFoundError:
                pass
