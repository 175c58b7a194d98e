# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""A PulseAudio server of one's own, with one null sink whose monitor
records what is played."""

import array
import os
import select
import signal
import subprocess
import time

from .processes import spawn, stop
from .waiting import wait_until

RECORD_SECONDS = 3
RATE = 22050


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

    def record(self, action):
        """Runs action while recording the sink; answers the loudest sample, or
        None where the recording holds less than it should (no silence is
        judged from a recorder that heard nothing)."""
        recorder = subprocess.Popen(["parec", "-d", "bell.monitor", "--raw", "--format=s16le", f"--rate={RATE}",
                                     "--channels=1", "--latency-msec=20"],
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=self.env)
        # Nothing is played before the recording is seen to flow.
        data = b""
        deadline = time.monotonic() + 10
        while len(data) < RATE // 10 and time.monotonic() < deadline:
            ready, _, _ = select.select([recorder.stdout], [], [], 0.5)
            if ready:
                data += os.read(recorder.stdout.fileno(), 65536)
        heard_from = len(data)
        action()
        deadline = time.monotonic() + RECORD_SECONDS
        while time.monotonic() < deadline:
            ready, _, _ = select.select([recorder.stdout], [], [], 0.1)
            if ready:
                data += os.read(recorder.stdout.fileno(), 65536)
        recorder.send_signal(signal.SIGINT)
        rest, _ = recorder.communicate(timeout=10)
        data = (data + rest)[heard_from:]
        samples = array.array("h", data[: len(data) // 2 * 2])
        if len(samples) < RATE * RECORD_SECONDS / 2:
            return None
        return max(abs(sample) for sample in samples)

    def close(self):
        stop(self.server)
