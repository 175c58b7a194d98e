# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""A blind player's game, with Debian's own screen reader: Orca, headless,
on an Xvfb server under Openbox, with a session bus and the accessibility bus
it starts, and a braille display of 40 cells on BRLTTY (rig.braille), as a
deafblind player reads it. The game is played by keyboard; what Orca says is
read off its debug log (rig.orca), and what the display shows off the
display. Checks that:

- Orca speaks the focused button, START, as the window opens;
- after each spin it says the three digits, in reel order, as the reels show
  them on the accessibility bus, and "Gold coins" exactly on a win;
- after each spin the braille display shows what Orca says, then goes back
  to the focused button;
- where Orca keeps the spins in its history of notifications (Orca 43; later
  ones keep the toolkit's announcements out of it), the history holds the
  last spins' words, newest first;
- presses that queue up while the program is busy are each said, in order;
- its review keys read the reels' digits where they stand, and the coin
  picture while it shows;
- the program prints nothing on standard error throughout, though Orca is
  stopped for a while as the player keeps pressing keys.

With --language, the whole session (Orca, its voice and the game) runs in
that locale's language, such as de_DE, and the spins must be said and
brailled in the game's words from the language's catalogue, on a display of
the language's braille table: the START button and the spins are checked.

usage: orca_test.py PROGRAM --probe XPROBE --layouts LAYOUTS_JSON
                    [--language LOCALE --catalogue TS_FILE]
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

from rig.accessibility import game_window, named, pump_events, reel_texts
from rig.braille import BrailleDisplay
from rig.languages import GameWords, language_environment
from rig.layouts import read_layouts
from rig.orca import ScreenReader
from rig.processes import exit_cleanly_on_signals
from rig.report import check, summary_keeping_on_failure
from rig.waiting import wait_until
from rig.x_session import Game, Session

# Each Orca words a line in its own way: it may name the kind of thing that
# says it first ("notification" in Orca 43, nothing in Orca 48), and end it with
# a full stop or not. So lines are matched by what they say; the spoken line of
# a spin, the digits left to right and then the coins on a win, in the game's
# words (GameWords.spoken_spin).
# The focused button as the window opens: its caption, then that it is a
# button ("push button" in Orca 43, "button" in Orca 48). In another language
# the caption stays START, and Orca names the kind in its own words.
START_SAID = re.compile(r"START (?:push )?button\b")
START_SAID_IN_ANY_LANGUAGE = re.compile(r"START \w+")
# A spin wins about one time in four: a dozen spins, and more where they
# have not yet shown both a win and a loss.
SPINS = 12
MAX_SPINS = 60
# How long Orca may take to say something after the key that causes it.
SAY_S = 10
# Orca takes a second press of a review key within this time as a double press.
DOUBLE_PRESS_S = 0.6
# Orca shows a message on the display for 5 s, then the focus again.
BRAILLE_FLASH_S = 5
# Orca's commands of its history of notifications, which have no key of their
# own: the list of them, in which 1, 2, 3 ... present the newest, the one
# before it, and so on, and Escape leaves.
HISTORY_KEY = "F11"
HISTORY_HANDLER = "enableNotificationMessageListModeHandler"
# The braille table of each language the test runs in; English's otherwise.
TEXT_TABLES = {"de": "de"}


class Player:
    """The game's window as Orca and the accessibility bus present it."""

    def __init__(self, session, game, reader, display, window, words):
        self.session = session
        self.game = game
        self.reader = reader
        self.display = display
        self.window = window
        self.words = words
        self.spoken_spin = words.spoken_spin()

    def reels(self):
        pump_events()
        return "".join(text or "" for text in reel_texts(self.window, self.words.reel_names))

    def picture_shown(self):
        import pyatspi

        pump_events()
        return bool(named(self.window, pyatspi.ROLE_IMAGE, self.words.picture_name))

    def spins_said(self, mark, count):
        """Waits until count spins have been said since mark; answers them."""
        def said():
            spins = [self.spoken_spin(line) for line in self.reader.said.since(mark)]
            spins = [spin for spin in spins if spin is not None]
            return spins if len(spins) >= count else None
        return wait_until(said, SAY_S) or [spin for spin in map(self.spoken_spin, self.reader.said.since(mark)) if spin]

    def spin_by_key(self, key):
        """Presses the key on START; answers what was said, what the window
        then shows, and the braille display's line of the spin, if it showed
        one."""
        mark, cells = self.reader.said.mark(), self.display.shown.mark()
        self.session.key(key)
        said = self.spins_said(mark, 1)
        reels, shown = self.reels(), self.picture_shown()
        brailled = self.display.shown.wait_for(lambda line: self.spoken_spin(line) == (reels, "7" in reels),
                                         SAY_S, cells)
        print(f"{key}: Orca says {self.reader.said.since(mark)}; the reels read {reels}"
              + (", the coins show" if shown else "") + f"; the display shows {self.display.shown.since(cells)}",
              flush=True)
        return said, reels, shown, brailled

    def review(self, key, wanted):
        """Presses a review key; answers the line Orca says for it, if it is wanted."""
        mark = self.reader.said.mark()
        self.session.key(key)
        line = self.reader.said.wait_for(lambda _: True, SAY_S, mark)
        print(f"{key}: Orca says {line!r}", flush=True)
        time.sleep(DOUBLE_PRESS_S)
        return line if line is not None and wanted(line) else None


def play(player):
    """Spins by Return and Space in turn: each is said once, as the window shows it."""
    outcomes = []
    keys = ("Return", "space")
    while len(outcomes) < MAX_SPINS:
        outcomes.append(player.spin_by_key(keys[len(outcomes) % 2]))
        wins = ["7" in reels for _, reels, _, _ in outcomes]
        if len(outcomes) >= SPINS and any(wins) and not all(wins):
            break
    exact = [said == [(reels, "7" in reels)] for said, reels, _, _ in outcomes]
    check(f"each of {len(outcomes)} spins by key is said once, its digits as the reels show them",
          all(exact), "; ".join(f"said {said} for {reels}" for (said, reels, _, _), ok in zip(outcomes, exact)
                                if not ok))
    wins = sum("7" in reels for _, reels, _, _ in outcomes)
    check(f"the coins are said on each of the {wins} wins and on none of the {len(outcomes) - wins} losses, "
          "as the picture shows",
          0 < wins < len(outcomes)
          and all(len(said) == 1 and said[0][1] == shown == ("7" in reels) for said, reels, shown, _ in outcomes))
    check(f"the braille display shows each of the {len(outcomes)} spins as Orca says it, the coins on each win",
          all(brailled is not None for *_, brailled in outcomes),
          "; ".join(f"nothing of {reels} (Orca brailled {player.reader.brailled.since(0)[-3:]})"
                    for _, reels, _, brailled in outcomes if brailled is None))
    mark = player.display.shown.mark()
    back = player.display.shown.wait_for(lambda line: "START" in line, BRAILLE_FLASH_S + SAY_S, mark)
    check("then the display goes back to the focused button, START", back is not None,
          f"it shows {player.display.shown.since(mark) or player.display.shown.since(0)[-1:]}")
    return [line for *_, line in outcomes]


def history_holds_the_spins():
    """Whether this release's Orca keeps the spins in its history of
    notifications: Orca 43 keeps the notifications that the program's spoken
    lines are on Qt 6.4, the same release's; Orca 48 on keep the toolkit's
    announcements, which they are from Qt 6.8 on, out of it."""
    version = subprocess.run(["orca", "--version"], capture_output=True, text=True, timeout=30).stdout
    found = re.search(r"(\d+)\.", version)
    return found is not None and int(found.group(1)) < 48


def history(player, lines):
    """Orca's history of notifications, through its list: the newest spins'
    words, newest first, said and brailled as the spins were."""
    newest = list(reversed(lines[-3:]))
    mark = player.reader.said.mark()
    player.session.key(HISTORY_KEY)
    time.sleep(1)
    read = []
    for place in range(1, len(newest) + 1):
        said, cells = player.reader.said.mark(), player.display.shown.mark()
        player.session.key(str(place))
        line = player.reader.said.wait_for(lambda line: player.spoken_spin(line) is not None, SAY_S, said)
        shown = player.display.shown.wait_for(lambda line: player.spoken_spin(line) is not None, SAY_S, cells)
        read.append((line, shown))
    player.session.key("Escape")
    time.sleep(1)
    print(f"the history's list: Orca says {player.reader.said.since(mark)}", flush=True)
    check(f"Orca's history of notifications holds the last {len(newest)} spins, newest first, "
          "said and brailled as they were",
          all(line is not None and player.spoken_spin(line) == player.spoken_spin(spin)
              and shown is not None and player.spoken_spin(shown) == player.spoken_spin(spin)
              for (line, shown), spin in zip(read, newest)),
          f"wanted {newest}; read {read}")


def queued_clicks(player, layout, clicks=5):
    """Clicks START several times at once through the X server, so that they
    wait in the program's queue, and checks that each is said."""
    mark = player.reader.said.mark()
    x, y = player.game.to_root(layout.start)
    player.session.ask(f"burst {x} {y} {clicks}")
    player.spins_said(mark, clicks)
    # Any spin said beyond them would show now.
    time.sleep(1)
    said = [spin for spin in map(player.spoken_spin, player.reader.said.since(mark)) if spin]
    check(f"{clicks} queued clicks are each said once, the last as the reels now show",
          len(said) == clicks and said[-1][0] == player.reels(), f"said {said}, reels {player.reels()}")
    check("each queued spin says the coins exactly when it has a 7",
          bool(said) and all(coins == ("7" in digits) for digits, coins in said), str(said))


def review(player, layout):
    """Orca's review keys walk the window's lines as they stand on the
    screen, from a picture of the window that Orca takes at the first of
    them: after a win, they read the reels in view and the coins."""
    for _ in range(MAX_SPINS):
        if player.picture_shown():
            break
        player.spin_by_key("Return")
    in_view = [digit for digit, box in zip(player.reels(), layout.reels) if player.game.visible(box).w > 0]
    digits = " ".join(in_view)
    # Up from the focus, a line at a time, to the line of the reels.
    line = None
    for _ in range(4):
        line = player.review("KP_Home", lambda said: said == digits)
        if line:
            break
    check("the review keys read the digits of the reels in view on their line", line is not None,
          f"wanted {digits!r}; said {player.reader.said.since(0)[-6:]}")
    found = None
    for _ in range(6):
        found = player.review("KP_Page_Up", lambda said: player.words.picture_name in said)
        if found:
            break
    check("the review keys read the coin picture while it shows", found is not None,
          f"said {player.reader.said.since(0)[-8:]}")


def pause_the_reader(player):
    """Orca stops answering for a while as the player presses keys: the
    toolkit gives up waiting for it and delivers the keys itself."""
    mark = player.reader.said.mark()
    player.reader.pause()
    try:
        for key in ("Return", "Tab", "Tab"):
            player.session.key(key)
            time.sleep(0.4)
    finally:
        player.reader.resume()
    said = player.spins_said(mark, 1)
    check("a spin pressed while Orca was stopped is said once it goes on", len(said) == 1
          and said[0][0] == player.reels(), f"said {said}, reels {player.reels()}")


def run(args, name, scratch):
    layout = read_layouts(args.layouts)[name]
    with Session(scratch, None, args.probe) as session:
        if args.language:
            session.env.update(language_environment(scratch, args.language))
        words = GameWords(args.catalogue)
        if args.language:
            check(f"the game has its words in {args.language}'s language", bool(words.translations), args.catalogue)
        table = TEXT_TABLES.get((args.language or "en").split("_")[0], "en-nabcc")
        display = BrailleDisplay(scratch, text_table=table)
        reader = None
        try:
            reader = ScreenReader(scratch, dict(session.env, **display.env), keys={HISTORY_KEY: HISTORY_HANDLER})
            # pyatspi reads the display, the runtime folder and the bus from
            # the environment as it is first imported.
            os.environ.update({key: session.env[key]
                               for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})
            mark = reader.said.mark()
            game = Game(session, args.program, layout)
            start_said = START_SAID_IN_ANY_LANGUAGE if args.language else START_SAID
            check("Orca says the focused button, START, as the window opens",
                  reader.said.wait_for(start_said.match, SAY_S, mark) is not None,
                  str(reader.said.since(mark)))
            print(f"as the window opens, Orca says {reader.said.since(mark)}", flush=True)
            window = wait_until(lambda: game_window(name), 30)
            if not check(f"{name}'s window is on the accessibility bus", window is not None):
                return
            player = Player(session, game, reader, display, window, words)
            brailled = play(player)
            if history_holds_the_spins():
                history(player, brailled)
            else:
                print("Orca keeps the toolkit's announcements out of its history of notifications: "
                      "the history is not checked", flush=True)
            if not args.language:
                queued_clicks(player, layout)
                review(player, layout)
                pause_the_reader(player)
            game.stop()
            with open(os.path.join(scratch, f"{name}.log")) as log:
                printed = log.read()
            check(f"{name} printed nothing on standard error", printed == "", printed[-2000:])
        finally:
            if reader is not None:
                reader.close()
            display.close()


def main():
    exit_cleanly_on_signals()
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--probe", required=True)
    parser.add_argument("--layouts", required=True)
    parser.add_argument("--language", help="the locale whose language the session speaks, such as de_DE")
    parser.add_argument("--catalogue", help="the game's catalogue of that language")
    args = parser.parse_args()
    name = os.path.basename(args.program)
    # Short paths: the session's sockets live under the runtime folder here.
    scratch = tempfile.mkdtemp(prefix=f"karvell-orca-{name}-")
    try:
        run(args, name, scratch)
    except Exception as error:  # a failure to set up is a failed check, and keeps the logs
        check("the session, Orca and the game start and run", False, f"{type(error).__name__}: {error}")
    return summary_keeping_on_failure(scratch, "Orca's log and the session's")


if __name__ == "__main__":
    sys.exit(main())
