# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""Processes on a leash: each background process runs in a process group of
its own and is killed by the kernel should the process that started it die,
so that nothing outlives a run, however it ends. A server that says where it
can be reached writes one line, its display or address, to a pipe it is
given (Xvfb with -displayfd, dbus-daemon with --print-address=FD)."""

import ctypes
import os
import select
import signal
import subprocess
import time

START_TIMEOUT = 30.0
PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


class ServerError(RuntimeError):
    """A server that did not say where it can be reached."""


class ServiceMissing(ServerError):
    """A server that runs, but offers not the service asked of it here."""


def die_with_parent_by(sig):
    """For preexec_fn: however the starting process ends, even by SIGKILL, the
    kernel sends the child sig."""
    _libc.prctl(PR_SET_PDEATHSIG, sig)


def die_with_parent():
    """For preexec_fn: the kernel kills the child with its starter."""
    die_with_parent_by(signal.SIGKILL)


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


def ended_with(process, seconds):
    """The process's exit status once it ends within seconds, else None."""
    try:
        return process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        return None


def _tail(log, lines=5):
    try:
        with open(log, errors="replace") as text:
            return "".join(text.readlines()[-lines:]).rstrip()
    except OSError:
        return ""


def _failure(process, name, what, log, timeout):
    status = ended_with(process, 1)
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


def _raise_exit(signum, _frame):
    raise SystemExit(128 + signum)


def exit_cleanly_on_signals():
    """Turns termination signals into SystemExit, so that what was started is
    stopped, as on a time-out that ends a test from outside."""
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, _raise_exit)
