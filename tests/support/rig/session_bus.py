# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""A session bus of one's own, as every desktop session has one: without it
the toolkit goes looking for a bus, and what it then finds (or leaks on the
way) depends on what else the machine has installed. The bus starts the
accessibility bus on demand with its own environment, so it is started once
the display and the runtime folder are set in that environment: the
accessibility bus's socket is then the test's own and not that of another
test running beside it."""

import glob
import os
import shlex

from .processes import ServerError, spawn, start_announcing, stop
from .waiting import wait_until

# Where a desktop session's services are described, as systemd's user
# instance reads them; the first of a name wins.
USER_UNIT_DIRS = ("/etc/systemd/user", "/usr/local/lib/systemd/user", "/usr/lib/systemd/user", "/lib/systemd/user")
SERVICE_START_S = 30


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


def _unit_providing(bus_name):
    """The command line of the user service that owns bus_name on a
    desktop's session bus (its unit's BusName), or None where the machine
    has none."""
    seen = set()
    for folder in USER_UNIT_DIRS:
        for path in sorted(glob.glob(os.path.join(folder, "*.service"))):
            name = os.path.basename(path)
            if name in seen:
                continue
            seen.add(name)
            try:
                with open(path, errors="replace") as unit:
                    lines = [line.strip() for line in unit]
            except OSError:
                continue
            settings = dict(line.split("=", 1) for line in lines if "=" in line and not line.startswith(("#", ";")))
            if settings.get("BusName") == bus_name and settings.get("ExecStart"):
                # systemd's prefixes (-, @, +, ...) say how to run it, not what.
                return shlex.split(settings["ExecStart"].lstrip("-@:+!"))
    return None


def owns_name(address, bus_name):
    """Whether someone holds bus_name on the bus at address."""
    from gi.repository import Gio, GLib  # the system's GObject bindings, which the accessibility bus needs too

    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    bus = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
    try:
        return bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                             GLib.Variant("(s)", (bus_name,)), None, 0, 5000, None).unpack()[0]
    finally:
        bus.close_sync(None)


def start_session_service(bus_name, log, env):
    """Starts the service that a desktop session starts to hold bus_name on
    its bus, as the machine's user unit for it says, with env (which names
    the bus), its output in the file log; answers the process once the name
    is held, or None where the machine has no such service."""
    argv = _unit_providing(bus_name)
    if argv is None:
        return None
    process = spawn(argv, log, env=env)
    address = env["DBUS_SESSION_BUS_ADDRESS"]

    def held():
        if process.poll() is not None:
            raise ServerError(f"{argv[0]} ended with status {process.returncode} before taking {bus_name}; see {log}")
        return owns_name(address, bus_name)

    try:
        if not wait_until(held, SERVICE_START_S, step=0.1):
            raise ServerError(f"{argv[0]} did not take {bus_name} within {SERVICE_START_S} s; see {log}")
    except BaseException:
        stop(process)
        raise
    return process
