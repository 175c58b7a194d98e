#!/usr/bin/python3
# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""Runs a command on an Xvfb server of its own, named in DISPLAY, and exits
with the command's status; CMake runs the tests that need an X server and
start none themselves through it.

    run_on_xvfb.py [--screen WxHxD] [--dpi N] [--noreset] [--log FILE] [--timeout S] -- COMMAND [ARG...]
"""

import sys

from rig.xvfb import run

if __name__ == "__main__":
    sys.exit(run(sys.argv[1:]))
