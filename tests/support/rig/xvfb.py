# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""An Xvfb server of one's own, on the first free display, for the tests and
the benchmark: start() from Python, run() for tests/support/run_on_xvfb.py,
through which CMake runs a test command on a server of its own."""

import argparse
import os
import signal
import subprocess
import sys
import tempfile
import threading

from .processes import START_TIMEOUT, ServerError, die_with_parent_by, exit_cleanly_on_signals, start_announcing, stop

DEFAULT_SCREEN = "1280x1024x24"


def start(log, screen=DEFAULT_SCREEN, dpi=None, noreset=False, timeout=START_TIMEOUT):
    """Starts Xvfb on the first free display, screen 0 as WIDTHxHEIGHTxDEPTH,
    its output in the file log; answers the process and the display (":N").
    Without noreset the server resets, forgetting its resources, whenever its
    last client leaves."""
    def command(fd):
        argv = ["Xvfb", "-displayfd", str(fd), "-nolisten", "tcp", "-screen", "0", screen]
        if dpi is not None:
            argv += ["-dpi", str(dpi)]
        if noreset:
            argv.append("-noreset")
        return argv

    process, number = start_announcing(command, log, "display", timeout=timeout)
    return process, ":" + number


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
