#!/bin/sh
# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

# Runs a command with the X server's resources setting Xft.dpi, as a desktop
# set to larger text does; the toolkit reads the resource when the program
# starts and scales every window by it over 96 dots per inch. The server is
# the test's own, which run_on_xvfb.py starts with --noreset: a server that
# resets when xrdb, its first client, leaves would forget the resource.
#
#     run_on_xvfb.py --noreset -- with_xft_dpi.sh DPI COMMAND [ARG...]
set -eu

dpi=$1
shift
echo "Xft.dpi: $dpi" | xrdb -merge
exec "$@"
