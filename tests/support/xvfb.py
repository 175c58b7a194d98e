#!/usr/bin/python3
# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""An Xvfb server of one's own, on the first free display, for the tests and
the benchmarks.

From Python, start() starts one and answers the process and its display. It
is one case of start_announcing(), which starts any server that writes where
it can be reached, one line, to a pipe it is given (dbus-daemon does so with
--print-address=FD). Each server runs in a process group of its own and is
killed by the kernel should the process that started it die; stop() ends it.

From a shell script:

    xvfb.py [--screen WxHxD] [--dpi N] [--noreset] [--log FILE] [--timeout S] -- COMMAND [ARG...]

starts a server, runs COMMAND with DISPLAY naming the server and XVFB_PID
holding its process id, so that a test can take the server away under its
clients, then stops the server and exits with COMMAND's status: 125 when the
server did not start, 126 or 127 when COMMAND could not be run, 128+N when a
signal N ended it.
"""

import argparse
import ctypes
import os
import select
import signal
import subprocess
import sys
import tempfile
import threading
import time

DEFAULT_SCREEN = "1280x1024x24"
START_TIMEOUT = 30.0
PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


class ServerError(RuntimeError):
    """A server that did not say where it can be reached."""


def _die_with_parent(sig):
    _libc.prctl(PR_SET_PDEATHSIG, sig)


def die_with_parent():
    """For preexec_fn: however the starting process ends, even by SIGKILL, the
    kernel kills the child with it, so nothing outlives a run."""
    _die_with_parent(signal.SIGKILL)


def spawn(argv, log, env=None, pass_fds=()):
    """Starts a background process in a process group of its own, dying with
    this one, its output appended to the file log."""
    with open(log, "ab") as out:
        return subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=out, stderr=out, env=env,
                                pass_fds=pass_fds, start_new_session=True, preexec_fn=die_with_parent)


def _signal(process, sig):
    # A process leading a group of its own takes its children with it; one in
    # its starter's group must be signalled alone, or the starter would be too.
    try:
        if os.getpgid(process.pid) == process.pid:
            os.killpg(process.pid, sig)
        else:
            process.send_signal(sig)
    except ProcessLookupError:
        pass


def stop(process, grace=3.0):
    """Asks a process, with its group where it leads one, to end; kills it
    after grace seconds."""
    if process is None or process.poll() is not None:
        return
    for sig, wait in ((signal.SIGTERM, grace), (signal.SIGKILL, 5.0)):
        _signal(process, sig)
        try:
            process.wait(timeout=wait)
            return
        except subprocess.TimeoutExpired:
            continue


def _tail(log, lines=5):
    try:
        with open(log, errors="replace") as text:
            return "".join(text.readlines()[-lines:]).rstrip()
    except OSError:
        return ""


def _failure(process, name, what, log, timeout):
    try:
        status = process.wait(timeout=1)
    except subprocess.TimeoutExpired:
        status = None
    why = f"did not report its {what} within {timeout:g} s" if status is None else \
        f"ended with status {status} before reporting its {what}"
    tail = _tail(log)
    return ServerError(f"{name} {why}; see {log}" + (f", which ends:\n{tail}" if tail else ""))


def start_announcing(command, log, what, env=None, timeout=START_TIMEOUT):
    """Starts a server that writes one line, its display or address, to a pipe;
    command(fd) answers its command line for the pipe's descriptor. Answers the
    process and the line; raises ServerError, naming the log, if no line comes."""
    read_end, write_end = os.pipe()
    process = None
    try:
        argv = command(write_end)
        process = spawn(argv, log, env=env, pass_fds=(write_end,))
        os.close(write_end)
        write_end = None
        # Xvfb writes the number and the line's end separately, and ends if the
        # second write finds the pipe closed, so the whole line is read.
        line = b""
        deadline = time.monotonic() + timeout
        while not line.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(read_end, 256) if ready else b""
            if not chunk:
                raise _failure(process, argv[0], what, log, timeout)
            line += chunk
        return process, line.decode().strip()
    except BaseException:
        stop(process)
        raise
    finally:
        os.close(read_end)
        if write_end is not None:
            os.close(write_end)


def start(log, screen=DEFAULT_SCREEN, dpi=None, noreset=False, timeout=START_TIMEOUT):
    """Starts Xvfb on the first free display, screen 0 as WIDTHxHEIGHTxDEPTH,
    its output in the file log; answers the process and the display (":N")."""
    def command(fd):
        argv = ["Xvfb", "-displayfd", str(fd), "-nolisten", "tcp", "-screen", "0", screen]
        if dpi is not None:
            argv += ["-dpi", str(dpi)]
        if noreset:
            argv.append("-noreset")
        return argv

    process, number = start_announcing(command, log, "display", timeout=timeout)
    return process, ":" + number


def _raise_exit(signum, _frame):
    raise SystemExit(128 + signum)


def exit_cleanly_on_signals():
    """Turns termination signals into SystemExit, so that what was started is stopped."""
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, _raise_exit)


# --- the command-line form ------------------------------------------------------------------------

def _arguments(argv):
    parser = argparse.ArgumentParser(
        prog="xvfb.py", usage="%(prog)s [options] -- COMMAND [ARG...]",
        description="Runs COMMAND on an Xvfb server of its own, on the first free display, named in DISPLAY; "
                    "the server's process id is in XVFB_PID. Exits with COMMAND's status.")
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
            print(f"xvfb.py: {error}", file=sys.stderr)
            return 125
        env = dict(os.environ, DISPLAY=display, XVFB_PID=str(server.pid))
        try:
            child = subprocess.Popen(args.command, env=env, preexec_fn=lambda: _die_with_parent(signal.SIGTERM))
        except OSError as error:
            print(f"xvfb.py: cannot run {args.command[0]}: {error.strerror}", file=sys.stderr)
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


if __name__ == "__main__":
    sys.exit(run(sys.argv[1:]))
