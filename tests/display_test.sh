#!/bin/sh
# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

# Checks how a program meets the display coming and going: with no display it
# says so in one line and exits with status 1; any other failure to start is
# given in the toolkit's words; when the X server goes away
# under its open window it ends with a non-zero status instead of hanging.
set -u

# The checks run with an X server of their own on the first free display: the
# script starts again under the helper, which names the server in DISPLAY and
# its process in XVFB_PID, and stops it when the script ends.
if [ -z "${DISPLAY_TEST_ON_OWN_SERVER-}" ]; then
    export DISPLAY_TEST_ON_OWN_SERVER=1
    exec /usr/bin/python3 "$(dirname "$0")/support/xvfb.py" --screen 1024x768x24 --noreset -- "$0" "$@"
fi

program=$1
name=$(basename "$program")
scratch=$(mktemp -d)
failures=0
trap 'rm -rf "$scratch"' EXIT

check() {
    if [ "$2" = 0 ]; then echo "PASS $name: $1"; else echo "FAIL $name: $1"; failures=$((failures + 1)); fi
}

no_display() {
    description=$1
    shift
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" >"$scratch/out" 2>"$scratch/err"
    status=$?
    lines=$(wc -l <"$scratch/err")
    [ "$status" = 1 ] && [ "$lines" = 1 ] && grep -q "display" "$scratch/err" && [ ! -s "$scratch/out" ]
    check "$description: status $status, one line: $(cat "$scratch/err")" $?
}

no_display "DISPLAY unset" env -u DISPLAY
no_display "DISPLAY names no server" env DISPLAY=:999

# Any other failure to start is told in the toolkit's own words, not as a
# missing display.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -platform no-such-platform >"$scratch/out" 2>"$scratch/err"
status=$?
[ "$status" = 1 ] && grep -q 'platform plugin "no-such-platform"' "$scratch/err" && ! grep -q "no display" "$scratch/err"
check "unknown platform: status $status, the toolkit's reason: $(head -n 1 "$scratch/err")" $?

display=$DISPLAY
QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
game=$!
for _ in $(seq 100); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Form1"' && break
    sleep 0.1
done
xwininfo -root -tree 2>/dev/null | grep -q '"Form1"'
check "window open on $display" $?

# The helper reaps the server as soon as it ends, so it is gone once kill -0
# no longer finds it.
kill "$XVFB_PID"
for _ in $(seq 100); do kill -0 "$XVFB_PID" 2>/dev/null || break; sleep 0.1; done
status=""
for _ in $(seq 100); do
    if ! kill -0 "$game" 2>/dev/null; then
        wait "$game"
        status=$?
        break
    fi
    sleep 0.1
done
if [ -z "$status" ]; then
    kill -9 "$game" 2>/dev/null
    check "ends when the X server goes away (still running after 10 s)" 1
else
    [ "$status" != 0 ] && [ "$status" -lt 128 ]
    check "ends when the X server goes away: status $status" $?
fi

exit "$failures"
