# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""What a desktop shell of rig.shells offers by default: no list of the starts
it waits for, nothing of its own to hand a program it starts, and keys for
its X11 windows through the X server, by the X probe, for a shell that has
no seat of its own for them."""

import os

from .probe import XTestSeat


class Shell:
    # A shell that offers the X seat sets probe_path, the X probe, and
    # runtime, the folder of its log.
    _x_seat = None

    @staticmethod
    def pending_starts():
        return None

    @staticmethod
    def launch_environment(_entry):
        return {}

    def _x_test_seat(self):
        """The seat that sends keys through the X server, started the first
        time it is asked for."""
        if self._x_seat is None:
            self._x_seat = XTestSeat(self.probe_path, self.env, os.path.join(self.runtime, "probe.log"))
        return self._x_seat

    def _close_x_test_seat(self):
        if self._x_seat is not None:
            self._x_seat.close()
