# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""The lines that something outside the test has said or shown, in order,
as a reader thread takes them in: what a screen reader speaks, what a
braille display shows. A test marks where it stands, acts, and awaits the
line it wants after the mark."""

import threading
import time


def _at_newlines(pending):
    *lines, rest = pending.split(b"\n")
    return lines, rest


def read_lines(read, take, split=_at_newlines):
    """Reads with read() until the stream ends or fails, and hands take each
    whole line, as text, as it comes. split(pending) answers the whole lines
    in the bytes read so far and what is left of them; by default a line
    ends at a newline."""
    pending = b""
    while True:
        try:
            chunk = read()
        except OSError:
            return
        if not chunk:
            return
        lines, pending = split(pending + chunk)
        for raw in lines:
            take(raw.decode("utf-8", "replace"))


class LinesSeen:
    def __init__(self):
        self._lines = []
        self._lock = threading.Condition()

    def add(self, line):
        with self._lock:
            self._lines.append(line)
            self._lock.notify_all()

    def mark(self):
        """Where the lines from now on begin, for wait_for and since."""
        with self._lock:
            return len(self._lines)

    def since(self, mark):
        with self._lock:
            return self._lines[mark:]

    def wait_for(self, wanted, seconds, mark=0):
        """Waits until a line comes, after mark, for which wanted(line) is
        true; answers the line, or None."""
        deadline = time.monotonic() + seconds
        seen = mark
        with self._lock:
            while True:
                for line in self._lines[seen:]:
                    if wanted(line):
                        return line
                seen = len(self._lines)
                left = deadline - time.monotonic()
                if left <= 0:
                    return None
                self._lock.wait(left)
