#!/bin/sh
# Checks how a program meets the display coming and going: with no display it
# says so in one line and exits with status 1; when the X server goes away
# under its open window it ends with a non-zero status instead of hanging.
set -u
program=$1
name=$(basename "$program")
scratch=$(mktemp -d)
failures=0
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT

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

# An X server of our own, on the first free display.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
server=$!
exec 3>&-
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
display=:$(cat "$scratch/display")

DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
game=$!
for _ in $(seq 100); do
    DISPLAY=$display xwininfo -root -tree 2>/dev/null | grep -q '"Form1"' && break
    sleep 0.1
done
DISPLAY=$display xwininfo -root -tree 2>/dev/null | grep -q '"Form1"'
check "window open on $display" $?

kill "$server"
wait "$server" 2>/dev/null
server=""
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
