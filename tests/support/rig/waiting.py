# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""Waiting for what a program or a server does in its own time."""

import time


def wait_until(condition, seconds, step=0.05, pump=None):
    """Asks condition() until it answers something true or seconds have passed;
    answers its last answer. pump(), where given, runs before each asking, for
    a main loop that must turn for the answer to change."""
    deadline = time.monotonic() + seconds
    while True:
        if pump:
            pump()
        value = condition()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(step)


def hold_still(read, steady_s, limit_s=5.0, step_s=0.05):
    """Reads until what read() answers has stayed the same for steady_s, or
    limit_s has passed; answers the last reading."""
    deadline = time.monotonic() + limit_s
    seen, since = read(), time.monotonic()
    while time.monotonic() < deadline and time.monotonic() - since < steady_s:
        time.sleep(step_s)
        now = read()
        if now != seen:
            seen, since = now, time.monotonic()
    return seen
