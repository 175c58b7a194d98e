#!/usr/bin/python3
# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""End-to-end checks of karvell or gorvanta as a user meets them.

Starts the real program, unchanged, on a private X server under a window
manager (tests/support/rig/window_managers.py): Xvfb, or the Xwayland of a
Wayland compositor. Drives it with real pointer and key events and judges
what the X server sees (properties, geometry, pixels, repaints and bells)
and what the session's sound server plays. Prints one line per check, and one per entry of the manager's policy
that stands in for a check; on failure keeps screenshots and logs and says
where.

    run_e2e.py NAME PROGRAM --probe XPROBE --layouts LAYOUTS_JSON --app-id ID [--wm MANAGER] [--scratch DIR]
               [--scenario NAME ...]
"""

import argparse
import math
import os
import shutil
import sys
import tempfile
import time

from rig.layouts import Rect, read_layouts
from rig.proc import cpu_ticks
from rig.pulseaudio import SOUND_PEAK
from rig.processes import exit_cleanly_on_signals
from rig.report import SKIPPED, PolicyChecks
from rig.waiting import wait_until
from rig.window_managers import (BUTTON_HINTS, CLOSE_KEY, FIXED_SIZE_ACTIONS, FIXED_SIZE_MAXIMISE,
                                 FIXED_SIZE_BORDERS, FIXED_SIZE_RESIZE, FOCUS_NEW, FRAME_EXTENTS, MANAGERS,
                                 MINIMISE_ACTION, RESIZE_BORDERS)
from rig.x_session import Game, ProbeError, Session
from title_bar import title_buttons

WIN_CHANCE = 1 - 0.9**3
# The long click series measures the game's share of wins, which no window
# manager changes, so it runs under the reference manager alone; the others
# get a series long enough for what they could upset: one bell per win, the
# picture after each click.
REFERENCE_WM = "openbox"
CLICKS = 300
SHORT_CLICKS = 60
SETTLED_MS = 1000
BURST = 300
IDLE_MS = 3000
# Longer than the X server's repeat delay (660 ms by default), so that a held
# key repeats some 40 times at its 25 a second.
HOLD_S = 2.5
PLACE_TOLERANCE = 2
# Wins and losses heard one by one, each recorded from the press until the
# bell has long died away.
HEARD_WINS = 3
HEARD_LOSSES = 2
HEARD_CLICKS = 60
# The longest wait for what a window manager or the program does in its own time.
WAIT_S = 5
MAXIMISED = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
MWM_FUNCTIONS, MWM_DECORATIONS = 1, 2
MWM_ALL, MWM_CLOSE, MWM_DECOR_MINIMISE, MWM_DECOR_MAXIMISE = 0x1, 0x20, 0x20, 0x40


# A fair game leaves the win share's range once in a million series: `make
# test` plays sixteen, and a 99.9 % range failed it once in a hundred by chance.
# The fairness test judges the digits; this catches a game that is far off.
WIN_SHARE_TAIL = 0.5e-6


def binomial_range(n, p, tail=WIN_SHARE_TAIL):
    """The counts k with at most `tail` probability below and above."""
    chance = [math.comb(n, k) * p**k * (1 - p) ** (n - k) for k in range(n + 1)]
    low, below = 0, 0.0
    while below + chance[low] <= tail:
        below += chance[low]
        low += 1
    high, above = n, 0.0
    while above + chance[high] <= tail:
        above += chance[high]
        high -= 1
    return low, high


def describe(rect):
    return f"({rect.x},{rect.y}) {rect.w}x{rect.h}"


def close_to(a, b):
    return all(abs(p - q) <= PLACE_TOLERANCE for p, q in zip((a.x, a.y, a.w, a.h), (b.x, b.y, b.w, b.h)))


def picture_state(game):
    """Answers "shown" when coins show at the drawing's lower left and right,
    "hidden" when no coin colour is in its box, and describes anything else."""
    part = game.visible(game.layout.picture)
    half_w, half_h = part.w // 2, part.h // 2
    whole = game.stats(part)["orange"]
    if whole == 0:
        return "hidden"
    left = game.stats(Rect(part.x, part.y + half_h, half_w, part.h - half_h))["orange"]
    right = game.stats(Rect(part.x + half_w, part.y + half_h, part.w - half_w, part.h - half_h))["orange"]
    return "shown" if left >= 100 and right >= 100 else f"partly shown ({left}/{right} coin pixels)"


def spins(game, act, tries=3):
    """Whether acting spins: the reels change. Three same digits in a row
    (one spin in a thousand) leave them as they were, hence the retries."""
    before = game.stats(game.layout.reel_area())["hash"]
    for _ in range(tries):
        act()
        if not game.alive():
            return False
        if game.stats(game.layout.reel_area())["hash"] != before:
            return True
    return False


def wait_active(game):
    return wait_until(lambda: int(game.session.ask("active")[0], 0) == int(game.window, 0), WAIT_S)


def leftover_windows(game):
    """The program's windows still shown or managed, told from the manager's
    own by the process they name in _NET_WM_PID."""
    session = game.session

    def remaining():
        return session.ask(f"windows-of {game.process.pid}")

    wait_until(lambda: not remaining(), 3)
    return remaining()


def ends_cleanly(report, game, how, behaviour=None):
    status = game.wait_exit(10)
    left = leftover_windows(game)
    report.check_or_record(behaviour, f"{how} ends the program with status 0 and leaves no window",
                           status == 0 and not left,
                           f"status {status}, windows left: {' '.join(left) or 'none'}")


def maximise(game):
    game.session.ask(f"maximise {game.window}")
    wait_until(lambda: MAXIMISED <= set(game.session.ask(f"atoms {game.window} _NET_WM_STATE")), WAIT_S)
    # Some managers set the state before they resize the window, and a slow
    # build paints the grown window a while later: its far corner stays the
    # server's black until then.
    game.wait_steady()
    corner = Rect(game.client.w - 8, game.client.h - 8, 8, 8)
    wait_until(lambda: game.stats(corner)["dark"] == 0, WAIT_S)
    game.settle()
    game.refresh()


# --- the window as the window manager sees it -------------------------------------------------

def check_window(report, game):
    session, window, layout = game.session, game.window, game.layout
    title = " ".join(session.ask(f"title {window}"))
    report.check('title is "Form1"', title == "Form1", f'"{title}"')
    # KWin finds a window's desktop entry by the first, GNOME Shell by the
    # second; without them KWin shows the generic X icon for gorvanta.
    named = {prop: " ".join(session.ask(f"text {window} {prop}"))
             for prop in ("_KDE_NET_WM_DESKTOP_FILE", "_GTK_APPLICATION_ID")}
    report.check(f"the window names its desktop entry {game.app_id} to the shells",
                 all(entry == game.app_id for entry in named.values()),
                 ", ".join(f'{prop} "{entry}"' for prop, entry in named.items()))
    frame = game.refresh()
    client = game.client
    report.check_or_record(FRAME_EXTENTS, "the manager sets _NET_FRAME_EXTENTS", game.extents_set,
                           f"extents {game.extents if game.extents_set else 'none'}")
    if game.extents_set:
        report.check_or_record(FIXED_SIZE_BORDERS if layout.fixed_size else RESIZE_BORDERS,
                               "the frame window is the frame that _NET_FRAME_EXTENTS describes",
                               close_to(game.frame_window, frame),
                               f"extents {game.extents}, frame window {describe(game.frame_window)}")
    report.check(f"frame at {describe(layout.frame)} outer, frame included", close_to(frame, layout.frame),
                 f"{describe(frame)}, client {describe(client)} + extents {game.extents}")
    game.wait_quiet(SETTLED_MS)
    later = game.refresh()
    report.check(f"no jump: frame and client as first settled {SETTLED_MS / 1000:g} s later",
                 later == frame and game.client == client,
                 f"first {describe(frame)} client {client.w}x{client.h}, "
                 f"then {describe(later)} client {game.client.w}x{game.client.h}")

    actions = set(session.ask(f"atoms {window} _NET_WM_ALLOWED_ACTIONS"))
    resizing = {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}
    min_w, min_h, max_w, max_h = session.ask_ints(f"size-hints {window}")
    if layout.fixed_size:
        report.check("size hints fix the size: minimum = maximum = client size",
                     min_w == max_w == game.client.w and min_h == max_h == game.client.h,
                     f"min {min_w}x{min_h}, max {max_w}x{max_h}, client {game.client.w}x{game.client.h}")
        report.check("allowed actions offer close", "_NET_WM_ACTION_CLOSE" in actions, " ".join(sorted(actions)))
        report.check_or_record(FIXED_SIZE_ACTIONS, "allowed actions offer neither resize nor maximise",
                               not actions & resizing, " ".join(sorted(actions)))
        report.check_or_record(MINIMISE_ACTION, "allowed actions leave minimise out, as the Motif functions do",
                               "_NET_WM_ACTION_MINIMIZE" not in actions,
                               " ".join(sorted(actions)))
        flags, functions, decorations = (session.ask_ints(f"cards {window} _MOTIF_WM_HINTS") + [0, 0, 0])[:3]

        def has(field, bit):  # with the "all" bit set, the bits listed are the ones taken away
            return bool(field & bit) != bool(field & MWM_ALL)

        report.check("Motif hints: no minimise or maximise decoration, close allowed",
                     bool(flags & MWM_DECORATIONS) and not has(decorations, MWM_DECOR_MINIMISE)
                     and not has(decorations, MWM_DECOR_MAXIMISE)
                     and (not flags & MWM_FUNCTIONS or has(functions, MWM_CLOSE)),
                     f"flags {flags:#x} functions {functions:#x} decorations {decorations:#x}")
    else:
        report.check("resizable: no fixed size hints, resize and maximise offered",
                     (max_w == 0 or max_w > min_w) and (max_h == 0 or max_h > min_h) and resizing <= actions,
                     f"min {min_w}x{min_h}, max {max_w}x{max_h}; {' '.join(sorted(actions))}")


def describe_buttons(buttons):
    return f"{len(buttons)}: " + ", ".join(f"{b.w}x{b.h} at {b.x},{b.y}" for b in buttons) if buttons else "none"


def check_title_buttons(report, game):
    """The buttons right of the title, counted on the screen: close alone
    where the Motif hints ask for no minimise and maximise, all three where
    they ask for everything."""
    buttons = wait_until(lambda: title_buttons(game), 2)
    if game.layout.fixed_size:
        report.check_or_record(BUTTON_HINTS, "title bar: one button, the close box, as the Motif hints ask",
                               len(buttons) == 1,
                               describe_buttons(buttons))
    else:
        report.check("title bar: minimise, maximise and close buttons (three or more)", len(buttons) >= 3,
                     describe_buttons(buttons))


def read_icons(game):
    icons = []
    for word in game.session.ask(f"icons {game.window}"):
        size, opaque, orange, clear = word.split(":")
        icons.append((size, int(opaque), int(orange), clear == "1"))
    return icons


def check_icon(report, game):
    # karvell sets its icon just after its first frame, so for a moment its
    # window may have none, or the toolkit's generic one.
    def icons_once_set():
        icons = read_icons(game)
        has_own = any(size == "32x32" for size, *_ in icons)
        return icons if has_own or not game.layout.fixed_size else None

    icons = wait_until(icons_once_set, WAIT_S) or []
    seen = ", ".join(f"{s}: {o} opaque, {c} orange, corners {'clear' if k else 'not clear'}" for s, o, c, k in icons)
    if game.layout.fixed_size:
        smiley = [i for i in icons if i[0] == "32x32" and i[3] and 2 * i[2] > i[1]]
        report.check("window icon holds the 32x32 smiley: mostly orange, transparent corners", bool(smiley),
                     seen or "no _NET_WM_ICON")
    else:
        report.check("window icon is not the smiley: no orange in whatever icon is set",
                     all(20 * orange < max(opaque, 1) for _, opaque, orange, _ in icons), seen or "no _NET_WM_ICON")


def check_resizing(report, game):
    session, window = game.session, game.window
    if game.layout.fixed_size:
        requests = [("XResizeWindow", f"resize {window} 700 500", FIXED_SIZE_RESIZE),
                    ("_NET_MOVERESIZE_WINDOW", f"net-resize {window} 640 440", FIXED_SIZE_RESIZE),
                    ("_NET_WM_STATE maximise", f"maximise {window}", FIXED_SIZE_MAXIMISE)]
        for name, command, behaviour in requests:
            before = game.refresh()
            client = game.client
            session.ask(command)
            game.wait_quiet(500)
            after = game.refresh()
            state = set(session.ask(f"atoms {window} _NET_WM_STATE"))
            report.check_or_record(behaviour, f"{name} request refused: frame stays as it was",
                                   after == before and not state & MAXIMISED,
                                   f"before {describe(before)}, after {describe(after)}, "
                                   f"state {' '.join(sorted(state)) or 'none'}")
            if after != before and not state & MAXIMISED:
                # A manager that granted the request grants this one too:
                # the checks that follow want the stored size.
                session.ask(f"resize {window} {client.w} {client.h}")
                wait_until(lambda: game.refresh() == before, 3)
                game.settle(first_ms=500)
        return

    session.ask(f"resize {window} 640 480")
    resized = wait_until(lambda: game.refresh() and game.client.w == 640 and game.client.h == 480, 3)
    game.settle(first_ms=500)
    report.check("a resize request to 640x480 is honoured", bool(resized), f"client {game.client.w}x{game.client.h}")
    maximise(game)
    state = set(session.ask(f"atoms {window} _NET_WM_STATE"))
    layout = game.layout
    inside = [layout.reels[1], layout.reels[2], layout.credit, layout.picture]
    report.check("maximise works: middle and right reels, credit line and whole picture inside the window",
                 MAXIMISED <= state and all(game.client.contains(r) for r in inside),
                 f"state {' '.join(sorted(state))}, client {describe(game.client)}")
    session.snapshot("maximised")


# --- what shows before any spin -----------------------------------------------------------------

def check_first_sight(report, game):
    layout = game.layout
    ink = [game.stats(reel.inset(2))["dark"] for reel in layout.reels]
    report.check("before any spin: reels empty (no ink in the reel boxes)", not any(ink), f"dark pixels {ink}")

    state = picture_state(game)
    expected = "hidden" if layout.fixed_size else "shown"
    report.check(f"before any spin: coin picture {expected}", state == expected, state)

    if layout.background:
        path = os.path.join(game.session.scratch, "first-sight.ppm")
        width, height, pixels = game.grab_client(path)
        os.remove(path)
        controls = [r.inset(-1) for r in (layout.start, layout.fine, layout.title, layout.credit, *layout.reels)]
        wrong = 0
        for y in range(height):
            row = pixels[y * width * 3 : (y + 1) * width * 3]
            for x in range(width):
                if tuple(row[3 * x : 3 * x + 3]) != layout.background and not any(
                        c.holds_point(x, y) for c in controls):
                    wrong += 1
        report.check(f"before any spin: RGB{layout.background} wherever no control stands", wrong == 0,
                     f"{wrong} other pixels")

    ink = {name: game.stats(rect.inset(3))["dark"] for name, rect in layout.texts().items()}
    report.check("before any spin: START, FINE, title and credit line carry text",
                 all(count >= 20 for count in ink.values()), f"dark pixels {ink}")


# --- play -----------------------------------------------------------------------------------------

def check_clicks(report, game, clicks):
    bells = game.bells()
    wins, doubles, mismatches = 0, [], []
    for click in range(1, clicks + 1):
        repainted = game.press(game.layout.start)
        now = game.bells()
        rang, bells = now - bells, now
        state = picture_state(game)
        wins += rang > 0
        if rang > 1:
            doubles.append(click)
        if not repainted or state not in ("shown", "hidden") or (state == "shown") != (rang > 0):
            mismatches.append(f"#{click}: {rang} bell(s), picture {state}" + ("" if repainted else ", no repaint"))
    print(f"{report.label}: {wins} wins in {clicks} clicks ({wins / clicks:.3f}), {bells} bells since start")
    report.check(f"{clicks} clicks on START: coin picture shown exactly after the clicks that rang", not mismatches,
                 f"{wins} ringing clicks" + (f"; {len(mismatches)} not so: {'; '.join(mismatches[:5])}"
                                             if mismatches else ""))
    report.check(f"{clicks} clicks on START: never two bells for one click", not doubles,
                 f"clicks with more: {doubles[:10]}" if doubles else f"{bells} bells in all")
    low, high = binomial_range(clicks, WIN_CHANCE)
    report.check(f"{clicks} clicks on START: win share inside the range {low}..{high} that a fair game leaves "
                 f"once in a million runs, for 1-0.9^3 = 0.271",
                 low <= wins <= high,
                 f"{wins}/{clicks} = {wins / clicks:.3f}")
    game.session.snapshot("after-clicks")


def check_burst_and_idle(report, game):
    x, y = game.to_root(game.layout.start)
    game.session.ask(f"burst {x} {y} {BURST}")
    deadline = time.monotonic() + 120
    while game.alive() and game.settle(first_ms=1000) and time.monotonic() < deadline:
        pass
    responsive = game.alive() and spins(game, lambda: game.press(game.layout.start))
    report.check(f"a burst of {BURST} clicks at once: program alive, one more click still spins", responsive,
                 "alive" if game.alive() else f"ended with status {game.process.returncode}")

    # The burst's wins are still being heard for a while after the last
    # repaint; the program is idle once the last of their sounds has ended.
    waited = time.monotonic()
    silent = game.session.sound.wait_silent()
    waited = time.monotonic() - waited
    game.wait_quiet(1000)
    ticks = cpu_ticks(game.process.pid)
    repaints = game.wait_quiet(IDLE_MS)
    used = cpu_ticks(game.process.pid) - ticks
    sounds = f"the burst's sounds ended {waited:.1f} s after its last repaint" if silent else "sounds still playing"
    report.check(f"idle {IDLE_MS / 1000:g} s: no CPU time used", used == 0, f"{used} clock ticks; {sounds}")
    report.check(f"idle {IDLE_MS / 1000:g} s: no repaint", repaints == 0, f"{repaints} damage reports")


# --- what the player hears -----------------------------------------------------------------------

def heard_spins(game, wins, losses):
    """Presses START until it has heard wins wins and losses losses; answers
    (won, Heard) for each press, Heard None where the recording failed."""
    if not game.layout.fixed_size:
        maximise(game)  # so that the whole coin picture shows
    heard = []
    for _ in range(HEARD_CLICKS):
        sound = game.session.sound.record(lambda: game.press(game.layout.start))
        won = picture_state(game) == "shown"
        heard.append((won, sound))
        if sum(w for w, _ in heard) >= wins and sum(not w for w, _ in heard) >= losses:
            break
    return heard


def describe_heard(heard):
    return ", ".join(f"{'win' if won else 'loss'} " + (f"{sound.sounds} sound(s) peak {sound.peak}" if sound else
                                                        "not recorded") for won, sound in heard)


def audible_bell(session):
    return "on" if session.audible_bell() else "off (the desktop took the bell over)"


def sound_scenario(report, game):
    """Each win is heard once, in the desktop's sound, and a loss not at all."""
    heard = heard_spins(game, HEARD_WINS, HEARD_LOSSES)
    print(f"{report.label}: heard, XKB AudibleBell {audible_bell(game.session)}: {describe_heard(heard)}")
    wins = [sound for won, sound in heard if won]
    losses = [sound for won, sound in heard if not won]
    report.check(f"sound: {HEARD_WINS} wins each heard as exactly one sound",
                 len(wins) >= HEARD_WINS and all(s and s.sounds == 1 and s.peak > SOUND_PEAK for s in wins),
                 describe_heard(heard))
    report.check(f"sound: {HEARD_LOSSES} losses silent", len(losses) >= HEARD_LOSSES
                 and all(s and s.sounds == 0 and s.peak == 0 for s in losses), describe_heard(heard))


def quiet_sound_scenario(report, game):
    """With event sounds turned off, a win sounds nothing, as the player chose."""
    heard = heard_spins(game, 2, 1)
    print(f"{report.label}: event sounds off, heard: {describe_heard(heard)}")
    report.check("event sounds off: wins and losses silent", sum(w for w, _ in heard) >= 2
                 and all(s and s.sounds == 0 and s.peak == 0 for _, s in heard), describe_heard(heard))


# --- scenarios, each on a fresh start of the program ----------------------------------------------

def main_scenario(report, game):
    game.session.snapshot("started", game.frame)
    check_window(report, game)
    check_title_buttons(report, game)
    check_icon(report, game)
    check_resizing(report, game)
    check_first_sight(report, game)
    check_clicks(report, game, CLICKS if report.manager.name == REFERENCE_WM else SHORT_CLICKS)
    check_burst_and_idle(report, game)
    game.click_and_leave(game.layout.fine)
    ends_cleanly(report, game, "FINE")


def keyboard_scenario(report, game):
    if not game.layout.fixed_size:
        maximise(game)  # so that every reel shows
    report.check_or_record(FOCUS_NEW, "keyboard: the new window has the focus", bool(wait_active(game)))
    game.key("space")
    game.settle()
    ink = [game.stats(reel.inset(2))["dark"] for reel in game.layout.reels]
    report.check("keyboard: Space at start spins (every reel shows a digit)", all(ink), f"dark pixels {ink}")

    for key in ("space", "Return"):
        check_held_key(report, game, key)

    def tab():
        game.key("Tab")
        game.settle()

    tab()
    tab()
    report.check("keyboard: Tab, Tab cycles back to START (Space spins again)",
                 spins(game, lambda: (game.key("space"), game.settle())))
    tab()
    game.key("space")
    ends_cleanly(report, game, "keyboard: Tab to FINE, then Space,")


def check_held_key(report, game, key):
    """A key held down on START is one press, however often the server repeats
    it: Enter spins as it goes down and Space as it comes up, and the reels stay
    as they are for as long as it is held."""
    reels = game.layout.reel_area()
    bells = game.bells()
    game.session.hold_key(key, True)
    game.settle()
    held = game.stats(reels)["hash"]
    seen, deadline = {held}, time.monotonic() + HOLD_S
    while time.monotonic() < deadline:
        seen.add(game.stats(reels)["hash"])
        time.sleep(0.1)
    game.session.hold_key(key, False)
    game.settle()
    rang = game.bells() - bells
    report.check(f"keyboard: {key} held for {HOLD_S:g} s on START spins once, not while held",
                 len(seen) == 1 and rang <= 1,
                 f"{len(seen)} different reels while held, {rang} bell(s)")


def win_then_fine(report, game, setting=""):
    bells = game.bells()
    for _ in range(100):
        game.press(game.layout.start)
        if game.bells() > bells:
            break
    else:
        report.check(f"{setting}a win within 100 clicks, for FINE right after it", False)
        return
    game.click_and_leave(game.layout.fine)
    ends_cleanly(report, game, f"{setting}FINE right after a win")


def fine_after_win_scenario(report, game):
    win_then_fine(report, game)


def no_session_bus_scenario(report, game):
    """A bare X session, started without a session bus: the game plays and ends as anywhere else."""
    win_then_fine(report, game, "no session bus: ")


def close_box_scenario(report, game):
    buttons = wait_until(lambda: game.refresh() and title_buttons(game), 2)
    if not buttons:
        report.check("the close box: a button at the right of the title bar to click", False)
        return
    x, y = buttons[0].centre()
    game.session.click(x, y)
    ends_cleanly(report, game, f"a click on the close box (at {x},{y})")


def net_close_scenario(report, game):
    game.session.ask(f"net-close {game.window}")
    ends_cleanly(report, game, "a task bar's close (_NET_CLOSE_WINDOW)")


def delete_window_scenario(report, game):
    game.session.ask(f"delete {game.window}")
    ends_cleanly(report, game, "the window manager's close (WM_DELETE_WINDOW)")


def close_key_scenario(report, game):
    wait_active(game)
    key = report.manager.close_key
    game.key(key)
    ends_cleanly(report, game, f"the manager's close key, {key},", CLOSE_KEY)


def without_session_bus(env):
    return {key: value for key, value in env.items() if key != "DBUS_SESSION_BUS_ADDRESS"}


# Each scenario, with what it changes in the session's environment for the program.
SCENARIOS = [(main_scenario, None), (sound_scenario, None), (keyboard_scenario, None), (fine_after_win_scenario, None),
             (close_box_scenario, None), (net_close_scenario, None), (delete_window_scenario, None),
             (close_key_scenario, None), (no_session_bus_scenario, without_session_bus)]


def play_scenarios(args, layout, report, session, scenarios):
    report.on_failure = lambda count: session.snapshot(f"fail-{count}")
    for scenario, environment in scenarios:
        game = None
        try:
            env = environment(session.env) if environment else None
            game = Game(session, args.program, layout, env=env, app_id=args.app_id)
            scenario(report, game)
        except (ProbeError, OSError, ValueError) as error:
            report.check(f"{scenario.__name__.replace('_', ' ')} runs to its end", False, str(error))
        finally:
            if game is not None:
                game.stop()
    if report.failed:
        session.snapshots_to_png()


def chosen(scenarios, names):
    return [entry for entry in scenarios if not names or entry[0].__name__.removesuffix("_scenario") in names]


def run(args, layout, report, scratch):
    with Session(scratch, None, args.probe, wm=args.wm) as session:
        play_scenarios(args, layout, report, session, chosen(SCENARIOS, args.scenario))
    if not chosen([(quiet_sound_scenario, None)], args.scenario):
        return
    # The player's choice of silence is the session's from its start, as a
    # desktop's settings are.
    quiet = os.path.join(scratch, "event-sounds-off")
    os.makedirs(quiet)
    with Session(quiet, None, args.probe, wm=args.wm, event_sounds=False) as session:
        play_scenarios(args, layout, report, session, chosen([(quiet_sound_scenario, None)], args.scenario))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("name", help="the program's name, which names its layout")
    parser.add_argument("program")
    parser.add_argument("--probe", required=True, help="the X probe")
    parser.add_argument("--layouts", required=True, help="the layout tables as the build wrote them")
    parser.add_argument("--app-id", required=True, help="the program's desktop entry, without its .desktop")
    parser.add_argument("--wm", choices=sorted(MANAGERS), default=REFERENCE_WM, help="the window manager")
    parser.add_argument("--scratch", default=tempfile.gettempdir(), help="where the run's scratch folder goes")
    parser.add_argument("--scenario", action="append", default=[],
                        help="play only this scenario (main, sound, quiet_sound, keyboard ...); again for more")
    args = parser.parse_args()
    exit_cleanly_on_signals()

    missing = MANAGERS[args.wm].missing()
    if missing:
        print(f"SKIP {args.name} under {args.wm}: the desktop that runs it so is gone from this machine: {missing}",
              flush=True)
        return SKIPPED
    os.makedirs(args.scratch, exist_ok=True)
    scratch = tempfile.mkdtemp(prefix=f"e2e-{args.name}-{args.wm}-", dir=args.scratch)
    started = time.monotonic()
    report = PolicyChecks(args.name, MANAGERS[args.wm])
    try:
        run(args, read_layouts(args.layouts)[args.name], report, scratch)
    except (ProbeError, OSError, RuntimeError) as error:
        report.check(f"X session starts (Xvfb, bus, {args.wm}, probe)", False, str(error))
    finally:
        print(f"{report.label}: {report.tally()} in {time.monotonic() - started:.0f} s", flush=True)
        if report.status() == 0:
            shutil.rmtree(scratch, ignore_errors=True)
        else:
            print(f"{report.label}: screenshots and logs kept in {scratch}", flush=True)
    return report.status()


if __name__ == "__main__":
    sys.exit(main())
