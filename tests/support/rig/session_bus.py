# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""A session bus of one's own, as every desktop session has one: without it
the toolkit goes looking for a bus, and what it then finds (or leaks on the
way) depends on what else the machine has installed. The bus starts the
accessibility bus on demand with its own environment, so it is started once
the display and the runtime folder are set in that environment: the
accessibility bus's socket is then the test's own and not that of another
test running beside it."""

import os

from .processes import start_announcing


def start_session_bus(log, env=None):
    """Starts dbus-daemon with the session's configuration, its output in the
    file log; answers the process and the bus's address."""
    return start_announcing(
        lambda fd: ["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={fd}"],
        log, "address", env=env)


def join_session_bus(log):
    """Starts a session bus with this process's environment and makes it this
    process's bus and its children's; answers the bus's process."""
    bus, address = start_session_bus(log, env=dict(os.environ))
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
    return bus
