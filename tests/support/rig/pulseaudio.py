# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""A PulseAudio server of one's own, with one null sink whose monitor
records what is played, and a count of the sounds that were started on it."""

import array
import os
import select
import signal
import subprocess
import threading
import time
from collections import namedtuple

from .processes import spawn, stop
from .waiting import wait_until

RECORD_SECONDS = 2.5
RATE = 22050
# Samples of 16 bits: a bell rings far above this, silence stays at zero.
SOUND_PEAK = 1000

# What was heard while an action ran: the loudest sample, and how many sounds
# were started (each a stream of its own on the server, a played sample too).
Heard = namedtuple("Heard", "peak sounds")


class _Events:
    """The server's notifications, as pactl subscribe prints them, a line each."""

    def __init__(self, env):
        self.env = env
        self.lines = []
        self.process = subprocess.Popen(["pactl", "subscribe"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True, env=env)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.append(line.strip())

    def wait_listening(self, seconds=10):
        """Until the listener is seen to hear: each pactl that connects is a
        new client to the server."""

        def heard_a_client():
            subprocess.run(["pactl", "stat"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=self.env,
                           timeout=10)
            return self.count("client")

        return wait_until(heard_a_client, seconds, step=0.1)

    def count(self, kind):
        return sum(1 for line in list(self.lines) if line.startswith(f"Event 'new' on {kind} "))

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.reader.join(timeout=10)


class SoundServer:
    def __init__(self, runtime, env):
        """Starts the server in the runtime folder that env names, its log
        there too."""
        self.env = env
        self.log = os.path.join(runtime, "pulseaudio.log")
        self.server = spawn(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                             "-L", "module-null-sink sink_name=bell",
                             # A server for this test alone, in its own runtime folder.
                             "-L", "module-native-protocol-unix auth-anonymous=1"],
                            self.log, env=env)
        if not wait_until(lambda: os.path.exists(os.path.join(runtime, "pulse", "native")), 30):
            raise RuntimeError(f"pulseaudio did not open its socket; see {self.log}")

    def record(self, action, seconds=RECORD_SECONDS):
        """Runs action while recording the sink, and listening for every sound
        started, until seconds after it; answers what was Heard, or None where
        the recording holds less than it should (no silence is judged from a
        recorder that heard nothing)."""
        events = _Events(self.env)
        events.wait_listening()
        recorder = subprocess.Popen(["parec", "-d", "bell.monitor", "--raw", "--format=s16le", f"--rate={RATE}",
                                     "--channels=1", "--latency-msec=20"],
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=self.env)
        try:
            # Nothing is played before the recording is seen to flow.
            data = b""
            deadline = time.monotonic() + 10
            while len(data) < RATE // 10 and time.monotonic() < deadline:
                ready, _, _ = select.select([recorder.stdout], [], [], 0.1)
                if ready:
                    data += os.read(recorder.stdout.fileno(), 65536)
            heard_from, started_before = len(data), events.count("sink-input")
            action()
            deadline = time.monotonic() + seconds
            while time.monotonic() < deadline:
                ready, _, _ = select.select([recorder.stdout], [], [], 0.1)
                if ready:
                    data += os.read(recorder.stdout.fileno(), 65536)
            recorder.send_signal(signal.SIGINT)
            rest, _ = recorder.communicate(timeout=10)
        finally:
            stop(recorder)
            events.close()
        data = (data + rest)[heard_from:]
        samples = array.array("h", data[: len(data) // 2 * 2])
        if len(samples) < RATE * seconds / 2:
            return None
        return Heard(max(abs(sample) for sample in samples), events.count("sink-input") - started_before)

    def playing(self):
        """How many sounds are playing now."""
        listing = subprocess.run(["pactl", "list", "short", "sink-inputs"], capture_output=True, text=True,
                                 env=self.env, timeout=10)
        return len(listing.stdout.splitlines())

    def wait_silent(self, seconds=30):
        """Until every sound started has ended; answers whether they did."""
        return wait_until(lambda: self.playing() == 0, seconds, step=0.1)

    def close(self):
        stop(self.server)
