# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""Debian's own screen reader, Orca, running headless in a test's session,
with speech-dispatcher speaking through espeak-ng to ALSA's null device, and
its braille going to the BrlAPI server that the session's environment names
(rig.braille), if any.

What Orca says is read off its debug log, where it writes each utterance as
"SPEECH OUTPUT: '...'" before it hands it to the speech server, into said,
and each line it brailles as "BRAILLE LINE:  '...'", display or none, into
brailled (rig.lines_seen). The log goes
to a terminal of the test's own: Orca writes a file in blocks, but a
terminal line by line, so each utterance can be awaited as it is said.

Orca runs once per user on a machine (it refuses to start beside another),
so the tests that start it take a lock on it."""

import gettext
import json
import os
import re
import signal
import termios
import threading

from .lines_seen import LinesSeen, read_lines
from .processes import spawn, stop
from .waiting import wait_until

SPEECH_CONFIG = """\
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
"""

# The utterance, then the voice it is said in, as "{...}" or "[{...}]".
_SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:\[?\{.*)?$")
_BRAILLED = re.compile(r"BRAILLE LINE:  '(.*)'$")
# Orca's key bindings carry the modifiers they look at, and those that must
# be down: a key bound alone is looked at with Orca's usual modifiers, none
# of them down.
_USUAL_MODIFIERS = 365


def orca_words(env):
    """Orca's own words in the language of the session that env describes,
    from Orca's catalogue, as Orca finds it: by the first of LANGUAGE's
    languages, or else the locale's."""
    language = next((env[name] for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG") if env.get(name)), "C")
    return gettext.translation("orca", languages=[language.split(":")[0].split(".")[0]], fallback=True)


class ScreenReader:
    def __init__(self, scratch, env, keys=None):
        """Starts speech-dispatcher and Orca in the session that env
        describes (its display, session bus, runtime and configuration
        folders); answers once Orca has said that it is on. keys binds
        Orca's commands that have no key of their own, by their handlers'
        names, to keys pressed alone: {"F9": "someHandler"}."""
        self.said = LinesSeen()
        self.brailled = LinesSeen()
        self.keys = keys or {}
        self.speech = self.orca = None
        try:
            self._start(scratch, env)
        except BaseException:
            self.close()
            raise

    def _start(self, scratch, env):
        config = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "speechd.conf"), "w") as out:
            out.write(SPEECH_CONFIG)
        # In the foreground, so that it ends with the test; Orca finds it at
        # the session's socket instead of starting one of its own.
        self.speech = spawn(["speech-dispatcher", "--run-single", "--timeout", "0"],
                            os.path.join(scratch, "speech-dispatcher.log"), env=env)
        socket = os.path.join(env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        if not wait_until(lambda: os.path.exists(socket), 20):
            raise RuntimeError(f"speech-dispatcher made no socket at {socket}")

        reader, writer = os.openpty()
        attributes = termios.tcgetattr(writer)
        attributes[1] &= ~termios.ONLCR
        attributes[3] &= ~termios.ECHO
        termios.tcsetattr(writer, termios.TCSANOW, attributes)
        self._log = open(os.path.join(scratch, "orca-debug.log"), "w")
        threading.Thread(target=self._read, args=(reader,), daemon=True).start()
        prefs = os.path.join(scratch, "orca")
        os.makedirs(prefs, exist_ok=True)
        if self.keys:
            bindings = {handler: [[key, str(_USUAL_MODIFIERS), "0", "1"]] for key, handler in self.keys.items()}
            with open(os.path.join(prefs, "user-settings.conf"), "w") as out:
                json.dump({"general": {}, "pronunciations": {}, "keybindings": {},
                           "profiles": {"default": {"profile": ["Default", "default"], "keybindings": bindings}}},
                          out)
        # The terminal stays open on this side too: a terminal whose other
        # side no one holds reads as ended.
        self._writer = writer
        self.orca = spawn(["orca", "--user-prefs", prefs, "--debug-file", os.ttyname(writer)],
                          os.path.join(scratch, "orca.log"), env=env)
        said_on = orca_words(env).gettext("Screen reader on.")
        if self.said.wait_for(lambda line: line == said_on, 60) is None:
            raise RuntimeError("Orca did not say that it is on; see orca.log and orca-debug.log")

    def _read(self, fd):
        read_lines(lambda: os.read(fd, 65536), self._take)
        os.close(fd)

    def _take(self, line):
        self._log.write(line + "\n")
        spoken = _SPOKEN.search(line)
        if spoken:
            self.said.add(spoken.group(1).strip())
        brailled = _BRAILLED.search(line)
        if brailled:
            self.brailled.add(brailled.group(1).strip())

    def pause(self):
        """Orca stops answering, as a busy screen reader does."""
        os.kill(self.orca.pid, signal.SIGSTOP)

    def resume(self):
        os.kill(self.orca.pid, signal.SIGCONT)

    def close(self):
        if self.orca is not None:
            self.resume()
        stop(self.orca, grace=5)
        stop(self.speech, grace=5)
        if getattr(self, "_writer", None) is not None:
            os.close(self._writer)
