#!/usr/bin/python3
# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""Runs a command on an Xvfb server of its own, named in DISPLAY, and exits
with the command's status; CMake runs the tests that need an X server and
start none themselves through it.

    run_on_xvfb.py [--screen WxHxD] [--dpi N] [--noreset] [--log FILE] [--timeout S] -- COMMAND [ARG...]
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from rig.xvfb import run  # noqa: E402

if __name__ == "__main__":
    sys.exit(run(sys.argv[1:]))
