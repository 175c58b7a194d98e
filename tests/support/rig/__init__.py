# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""What the Python tests, the benchmark and the screenshot script share: the
servers they start (Xvfb, a session bus, a window manager, Weston,
PulseAudio), the processes they keep on a leash, the X probe's client, the
game as the accessibility bus shows it, the layout tables' numbers, waiting,
and the PASS and FAIL lines.

The scripts find it on PYTHONPATH, which CMake sets for the tests and the
Makefile for the benchmark and the screenshots, with PYTHONDONTWRITEBYTECODE:
the source tree stays free of compiled caches.
"""
