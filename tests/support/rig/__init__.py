# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""What the Python tests, the benchmark and the screenshot script share: the
servers they start (Xvfb, a session bus, a window manager, Weston,
PulseAudio), the processes they keep on a leash, the X probe's client, the
game as the accessibility bus shows it, the layout tables' numbers, waiting,
and the PASS and FAIL lines.

Every script adds tests/support to its path and imports from here, having
first set sys.dont_write_bytecode: the source tree stays free of compiled
caches.
"""
