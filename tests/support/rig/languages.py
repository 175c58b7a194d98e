# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""A session in another language than English, and the game's words in it.

A test machine need not have the language's locale generated, so the session
gets its own, made by localedef from the system's locale sources into the
test's scratch folder (LOCPATH). The game's words come from the language's
catalogue in translations/program/, as the program's build compiles it.
"""

import os
import re
import subprocess
import xml.etree.ElementTree as ElementTree
from pathlib import Path

LANGUAGES_FILE = Path(__file__).resolve().parents[3] / "translations" / "LINGUAS"


def translated_languages():
    """The languages the game is translated into, as translations/LINGUAS lists them."""
    return tuple(line.strip() for line in LANGUAGES_FILE.read_text(encoding="utf-8").splitlines()
                 if line.strip() and not line.startswith("#"))


def language_environment(scratch, locale_name):
    """What a session in the language of locale_name (such as de_DE) has in
    its environment: LANG and nothing that overrides it."""
    folder = os.path.join(scratch, "locales")
    os.makedirs(folder, exist_ok=True)
    subprocess.run(["localedef", "--no-archive", "-i", locale_name, "-f", "UTF-8",
                    os.path.join(folder, f"{locale_name}.UTF-8")], check=True, capture_output=True)
    return {"LOCPATH": folder, "LANG": f"{locale_name}.UTF-8", "LC_ALL": "", "LANGUAGE": "", "LC_MESSAGES": ""}


class GameWords:
    """The game's texts in one language: from a Qt Linguist catalogue, or
    the English of the sources where there is none."""

    def __init__(self, catalogue=None):
        self.translations = {}
        if catalogue:
            for context in ElementTree.parse(catalogue).getroot().iter("context"):
                for message in context.iter("message"):
                    translation = message.findtext("translation")
                    if translation:
                        self.translations[(context.findtext("name"), message.findtext("source"))] = translation

    def text(self, context, source):
        return self.translations.get((context, source), source)

    @property
    def reel_names(self):
        return tuple(self.text("Controls", name) for name in ("Left reel", "Middle reel", "Right reel"))

    @property
    def picture_name(self):
        return self.text("Controls", "Gold coins")

    def spoken_spin(self):
        """A matcher of the line said after a spin, in whatever words a screen
        reader puts before it: it answers (digits, coins) or None."""
        digit = r"(\d)"
        loss = self._pattern(self.text("SpokenOutcome", "%1, %2, %3"), {"%1": digit, "%2": digit, "%3": digit})
        win = self._pattern(self.text("SpokenOutcome", "%1, %2"),
                            {"%1": loss, "%2": re.escape(self.picture_name)})
        # A reader may end the line with a full stop.
        patterns = [(re.compile(rf"(?:^|.* ){pattern}\.?$"), coins) for pattern, coins in ((win, True), (loss, False))]

        def match(line):
            for pattern, coins in patterns:
                found = pattern.match(line)
                if found:
                    return "".join(found.groups()), coins
            return None
        return match

    @staticmethod
    def _pattern(format_text, places):
        parts = re.split(r"(%\d)", format_text)
        return "".join(places[part] if part in places else re.escape(part) for part in parts)
