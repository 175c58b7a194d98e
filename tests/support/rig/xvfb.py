# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""An Xvfb server of one's own, on the first free display, for the tests and
the benchmark: start() from Python, run() for tests/support/run_on_xvfb.py,
through which CMake runs a test command on a server of its own."""

import argparse
import os
import signal
import stat
import subprocess
import sys
import tempfile
import threading

from .processes import START_TIMEOUT, ServerError, die_with_parent_by, exit_cleanly_on_signals, start_announcing, stop

DEFAULT_SCREEN = "1280x1024x24"
X11_SOCKETS = "/tmp/.X11-unix"


def open_x11_socket_folder():
    """Makes the folder of the X servers' sockets, as a desktop machine has
    it from its start (systemd-tmpfiles) and a fresh container or build root
    may not until an X server has run: the compositors (Mutter, Weston) will
    not make it, nor start their Xwayland without it."""
    try:
        os.mkdir(X11_SOCKETS)
    except FileExistsError:
        return
    except OSError as error:
        raise ServerError(f"{X11_SOCKETS} is missing, and making it failed: {error}") from error
    os.chmod(X11_SOCKETS, 0o777 | stat.S_ISVTX)


def _socket_taken(number):
    """Whether an X server, of any kind, listens on display number already."""
    with open("/proc/net/unix") as table:
        names = {fields[7] for fields in map(str.split, table) if len(fields) > 7}
    return f"@/tmp/.X11-unix/X{number}" in names or os.path.exists(f"/tmp/.X11-unix/X{number}")


def _lock_display(first=0):
    """Takes the first free display number from first on, as X servers and
    Wayland compositors take one: by its lock file, /tmp/.XN-lock, made
    anew and naming a live process. Answers the number, the lock's path and
    the lock, open.

    Xvfb makes no lock file when it chooses its display itself (-displayfd),
    and a compositor looking for a display for its Xwayland then takes the
    same number: its clients reach the Xvfb server instead. So the display
    is locked here first, and Xvfb started on it. The lock is read-only, as
    X servers make theirs: the file answered stays open for writing, so that
    an unprivileged user can still name the server in it."""
    number = first
    while True:
        path = f"/tmp/.X{number}-lock"
        try:
            fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            if _stale(path):
                continue
            number += 1
            continue
        lock = os.fdopen(fd, "w")
        _name_owner(lock, os.getpid())
        if not _socket_taken(number):
            return number, path, lock
        lock.close()
        os.unlink(path)
        number += 1


def _name_owner(lock, pid):
    lock.seek(0)
    lock.truncate()
    lock.write(f"{pid:10d}\n")
    lock.flush()


def _stale(path):
    """Removes a lock file whose process has ended; answers whether it did."""
    try:
        with open(path) as lock:
            owner = int(lock.read(11))
        os.kill(owner, 0)
        return False
    except ProcessLookupError:
        try:
            os.unlink(path)
        except FileNotFoundError:
            pass
        return True
    except (OSError, ValueError):
        return False


def start(log, screen=DEFAULT_SCREEN, dpi=None, noreset=False, timeout=START_TIMEOUT):
    """Starts Xvfb on the first free display, screen 0 as WIDTHxHEIGHTxDEPTH,
    its output in the file log; answers the process and the display (":N").
    Without noreset the server resets, forgetting its resources, whenever its
    last client leaves."""
    first = 0
    while True:
        number, path, lock = _lock_display(first)

        def command(fd):
            argv = ["Xvfb", f":{number}", "-nolock", "-displayfd", str(fd), "-nolisten", "tcp", "-screen", "0", screen]
            if dpi is not None:
                argv += ["-dpi", str(dpi)]
            if noreset:
                argv.append("-noreset")
            return argv

        try:
            process, announced = start_announcing(command, log, "display", timeout=timeout)
        except ServerError:
            lock.close()
            os.unlink(path)
            # Another server took the sockets meanwhile: the next number.
            if _socket_taken(number):
                first = number + 1
                continue
            raise
        # The lock names the server from now on, so that it goes stale with it.
        with lock:
            _name_owner(lock, process.pid)
        return process, ":" + announced


def _arguments(argv):
    parser = argparse.ArgumentParser(
        prog="run_on_xvfb.py", usage="%(prog)s [options] -- COMMAND [ARG...]",
        description="Runs COMMAND on an Xvfb server of its own, on the first free display, named in DISPLAY; "
                    "the server's process id is in XVFB_PID, so that a test can take the server away under its "
                    "clients. Exits with COMMAND's status: 125 when the server did not start, 126 or 127 when "
                    "COMMAND could not be run, 128+N when a signal N ended it.")
    parser.add_argument("--screen", default=DEFAULT_SCREEN, help=f"screen 0 as WIDTHxHEIGHTxDEPTH ({DEFAULT_SCREEN})")
    parser.add_argument("--dpi", type=int, help="the resolution the server reports (its own default)")
    parser.add_argument("--noreset", action="store_true", help="no reset when the last client leaves")
    parser.add_argument("--log", help="where the server's output goes (a temporary file, kept only if it fails)")
    parser.add_argument("--timeout", type=float, default=START_TIMEOUT,
                        help=f"seconds the server has to start ({START_TIMEOUT:g})")
    parser.add_argument("command", nargs="+", help="what to run, after --")
    return parser.parse_args(argv)


def _exit_status(returncode):
    return 128 - returncode if returncode < 0 else returncode


def run(argv):
    """The command-line form: runs a command on a server of its own and
    answers the exit status."""
    args = _arguments(argv)
    log = args.log
    own_log = log is None
    if own_log:
        handle, log = tempfile.mkstemp(prefix="xvfb-", suffix=".log")
        os.close(handle)
    exit_cleanly_on_signals()
    server = child = None
    try:
        try:
            server, display = start(log, args.screen, args.dpi, args.noreset, args.timeout)
        except ServerError as error:
            own_log = False  # kept for the error's reader
            print(f"run_on_xvfb.py: {error}", file=sys.stderr)
            return 125
        env = dict(os.environ, DISPLAY=display, XVFB_PID=str(server.pid))
        try:
            child = subprocess.Popen(args.command, env=env, preexec_fn=lambda: die_with_parent_by(signal.SIGTERM))
        except OSError as error:
            print(f"run_on_xvfb.py: cannot run {args.command[0]}: {error.strerror}", file=sys.stderr)
            return 127 if isinstance(error, FileNotFoundError) else 126
        # The command may end the server itself; reaped at once, it is gone
        # for the command too, and not left a zombie that still answers kill -0.
        threading.Thread(target=server.wait, daemon=True).start()
        return _exit_status(child.wait())
    finally:
        stop(child)
        stop(server)
        if own_log:
            os.remove(log)
