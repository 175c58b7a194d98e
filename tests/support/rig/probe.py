# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""The client of the X probe (tools/xprobe), the tests' one connection to an
X server: one command a line in, one answer a line out."""

import subprocess

from .processes import die_with_parent, stop


class ProbeError(Exception):
    pass


class Probe:
    def __init__(self, path, env, log):
        """Starts the probe at path on the display env names, its errors
        appended to the file log."""
        with open(log, "ab") as errors:
            self.process = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=errors,
                                            env=env, text=True, bufsize=1, start_new_session=True,
                                            preexec_fn=die_with_parent)

    def ask(self, command):
        """Sends one command; answers the words of its answer after "ok"."""
        if self.process.poll() is not None:
            raise ProbeError(f"the probe has ended (before: {command})")
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().split()
        if not answer:
            raise ProbeError(f"the probe ended while answering: {command}")
        if answer[0] != "ok":
            raise ProbeError(f"{command}: {' '.join(answer[1:])}")
        return answer[1:]

    def ask_ints(self, command):
        return [int(word, 0) for word in self.ask(command)]

    def close(self):
        """Ends the probe as its input ends, or else by signal."""
        if self.process.poll() is None:
            try:
                self.process.stdin.close()
            except OSError:
                pass
            try:
                self.process.wait(timeout=3)
            except subprocess.TimeoutExpired:
                pass
        stop(self.process)


class XTestSeat:
    """Keys through the X server, as a user's keyboard reaches an X11 window
    on a shell that offers a test no seat of its own."""

    name = "the X server"

    def __init__(self, probe_path, env, log):
        self.probe = Probe(probe_path, env, log)
        self.used = False

    def press_key(self, name):
        # The first key from the server's test keyboard switches the core
        # keyboard over to it, and Xwayland 24.1.14 delivers that key to no
        # client; a user's keys come through the compositor's one keyboard
        # and never switch. So a Shift, which the game takes no action on,
        # goes first.
        if not self.used:
            self.probe.ask("key Shift_L")
            self.used = True
        self.probe.ask(f"key {name}")

    def close(self):
        self.probe.close()
