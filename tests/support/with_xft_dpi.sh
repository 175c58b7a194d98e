#!/bin/sh
# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

# Runs a command on an X server of its own whose resources set Xft.dpi, as a
# desktop set to larger text does; the toolkit reads the resource when the
# program starts and scales every window by it over 96 dots per inch.
#
#     with_xft_dpi.sh DPI COMMAND [ARG...]
set -eu

# The script starts again under the helper, which names the server in DISPLAY
# and stops it when the script ends. Without --noreset the server would reset
# when xrdb, its first client, leaves, and forget the resource.
if [ -z "${WITH_XFT_DPI_ON_OWN_SERVER-}" ]; then
    export WITH_XFT_DPI_ON_OWN_SERVER=1
    exec /usr/bin/python3 "$(dirname "$0")/xvfb.py" --noreset -- /bin/sh "$0" "$@"
fi

dpi=$1
shift
echo "Xft.dpi: $dpi" | xrdb -merge
exec "$@"
