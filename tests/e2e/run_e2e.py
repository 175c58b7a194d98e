#!/usr/bin/python3
"""End-to-end checks of karvell or gorvanta as a user meets them.

Starts the real program, unchanged, on a private Xvfb server under Openbox,
drives it with real pointer and key events and judges only what the X server
sees: properties, geometry, pixels, repaints and bells. Prints one line per
check; on failure keeps screenshots and logs and says where.

    run_e2e.py NAME PROGRAM --probe XPROBE --openbox-rc RC [--scratch DIR]
"""

import argparse
import math
import os
import shutil
import sys
import tempfile
import time

# The helper modules beside this script are imported from the source tree,
# which is to stay free of compiled caches.
sys.dont_write_bytecode = True

from layouts import LAYOUTS, Rect  # noqa: E402
from xsession import Game, ProbeError, Session, exit_cleanly_on_signals  # noqa: E402

WIN_CHANCE = 1 - 0.9**3
CLICKS = 300
BURST = 300
IDLE_MS = 3000
PLACE_TOLERANCE = 2
MAXIMISED = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
MWM_FUNCTIONS, MWM_DECORATIONS = 1, 2
MWM_ALL, MWM_CLOSE, MWM_DECOR_MINIMISE, MWM_DECOR_MAXIMISE = 0x1, 0x20, 0x20, 0x40


class Report:
    def __init__(self, program, session):
        self.program = program
        self.session = session
        self.passed = 0
        self.failed = 0
        self.stats = None  # wins, clicks and bells of the click series

    def check(self, ok, what, seen=None):
        verdict = "PASS" if ok else "FAIL"
        print(f"{verdict} {self.program}: {what}" + (f" [{seen}]" if seen is not None else ""), flush=True)
        if ok:
            self.passed += 1
        else:
            self.failed += 1
            self.session.snapshot(f"fail-{self.failed}")


def binomial_range(n, p, tail=0.0005):
    """The counts k with at most `tail` probability below and above: a 99.9 % range."""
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


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime and stime


def describe(rect):
    return f"({rect.x},{rect.y}) {rect.w}x{rect.h}"


def close_to(a, b):
    return all(abs(p - q) <= PLACE_TOLERANCE for p, q in zip((a.x, a.y, a.w, a.h), (b.x, b.y, b.w, b.h)))


def poll(condition, seconds=5.0, step=0.05):
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(step)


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
    return poll(lambda: int(game.session.ask("active")[0], 0) == int(game.window, 0))


def leftover_windows(session):
    def remaining():
        return session.ask("clients") + [w for w in session.ask("viewable") if w not in session.own_windows]

    poll(lambda: not remaining(), seconds=3)
    return remaining()


def ends_cleanly(report, game, how):
    status = game.wait_exit(10)
    left = leftover_windows(game.session)
    report.check(status == 0 and not left, f"{how} ends the program with status 0 and leaves no window",
                 f"status {status}, windows left: {' '.join(left) or 'none'}")


def maximise(game):
    game.session.ask(f"maximise {game.window}")
    poll(lambda: MAXIMISED <= set(game.session.ask(f"atoms {game.window} _NET_WM_STATE")))
    game.settle()
    game.refresh()


# --- the window as the window manager sees it -------------------------------------------------

def check_window(report, game):
    session, window, layout = game.session, game.window, game.layout
    title = " ".join(session.ask(f"title {window}"))
    report.check(title == "Form1", 'title is "Form1"', f'"{title}"')
    frame = game.refresh()
    report.check(close_to(frame, layout.frame), f"frame at {describe(layout.frame)} outer, frame included",
                 f"{describe(frame)}, client {describe(game.client)} + extents {game.extents}")

    actions = set(session.ask(f"atoms {window} _NET_WM_ALLOWED_ACTIONS"))
    resizing = {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}
    min_w, min_h, max_w, max_h = session.ask_ints(f"size-hints {window}")
    if layout.fixed_size:
        report.check(min_w == max_w == game.client.w and min_h == max_h == game.client.h,
                     "size hints fix the size: minimum = maximum = client size",
                     f"min {min_w}x{min_h}, max {max_w}x{max_h}, client {game.client.w}x{game.client.h}")
        report.check("_NET_WM_ACTION_CLOSE" in actions and not actions & resizing,
                     "allowed actions offer close, neither resize nor maximise", " ".join(sorted(actions)))
        flags, functions, decorations = (session.ask_ints(f"cards {window} _MOTIF_WM_HINTS") + [0, 0, 0])[:3]

        def has(field, bit):  # with the "all" bit set, the bits listed are the ones taken away
            return bool(field & bit) != bool(field & MWM_ALL)

        report.check(bool(flags & MWM_DECORATIONS) and not has(decorations, MWM_DECOR_MINIMISE)
                     and not has(decorations, MWM_DECOR_MAXIMISE)
                     and (not flags & MWM_FUNCTIONS or has(functions, MWM_CLOSE)),
                     "Motif hints: no minimise or maximise decoration, close allowed",
                     f"flags {flags:#x} functions {functions:#x} decorations {decorations:#x}")
    else:
        report.check((max_w == 0 or max_w > min_w) and (max_h == 0 or max_h > min_h) and resizing <= actions,
                     "resizable: no fixed size hints, resize and maximise offered",
                     f"min {min_w}x{min_h}, max {max_w}x{max_h}; {' '.join(sorted(actions))}")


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

    icons = poll(icons_once_set) or []
    seen = ", ".join(f"{s}: {o} opaque, {c} orange, corners {'clear' if k else 'not clear'}" for s, o, c, k in icons)
    if game.layout.fixed_size:
        smiley = [i for i in icons if i[0] == "32x32" and i[3] and 2 * i[2] > i[1]]
        report.check(bool(smiley), "window icon holds the 32x32 smiley: mostly orange, transparent corners",
                     seen or "no _NET_WM_ICON")
    else:
        report.check(all(20 * orange < max(opaque, 1) for _, opaque, orange, _ in icons),
                     "window icon is not the smiley: no orange in whatever icon is set", seen or "no _NET_WM_ICON")


def check_resizing(report, game):
    session, window = game.session, game.window
    if game.layout.fixed_size:
        requests = [("XResizeWindow", f"resize {window} 700 500"),
                    ("_NET_MOVERESIZE_WINDOW", f"net-resize {window} 640 440"),
                    ("_NET_WM_STATE maximise", f"maximise {window}")]
        for name, command in requests:
            before = game.refresh()
            session.ask(command)
            game.wait_quiet(500)
            after = game.refresh()
            state = set(session.ask(f"atoms {window} _NET_WM_STATE"))
            report.check(after == before and not state & MAXIMISED, f"{name} request refused: frame stays as it was",
                         f"before {describe(before)}, after {describe(after)}, state {' '.join(state) or 'none'}")
        return

    session.ask(f"resize {window} 640 480")
    resized = poll(lambda: game.refresh() and game.client.w == 640 and game.client.h == 480, seconds=3)
    game.settle(first_ms=500)
    report.check(bool(resized), "a resize request to 640x480 is honoured", f"client {game.client.w}x{game.client.h}")
    maximise(game)
    state = set(session.ask(f"atoms {window} _NET_WM_STATE"))
    layout = game.layout
    inside = [layout.reels[1], layout.reels[2], layout.credit, layout.picture]
    report.check(MAXIMISED <= state and all(game.client.contains(r) for r in inside),
                 "maximise works: middle and right reels, credit line and whole picture inside the window",
                 f"state {' '.join(sorted(state))}, client {describe(game.client)}")
    session.snapshot("maximised")


# --- what shows before any spin -----------------------------------------------------------------

def check_first_sight(report, game):
    layout = game.layout
    ink = [game.stats(reel.inset(2))["dark"] for reel in layout.reels]
    report.check(not any(ink), "before any spin: reels empty (no ink in the reel boxes)", f"dark pixels {ink}")

    state = picture_state(game)
    expected = "hidden" if layout.fixed_size else "shown"
    report.check(state == expected, f"before any spin: coin picture {expected}", state)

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
        report.check(wrong == 0, f"before any spin: RGB{layout.background} wherever no control stands",
                     f"{wrong} other pixels")

    ink = {name: game.stats(rect.inset(3))["dark"] for name, rect in layout.texts().items()}
    report.check(all(count >= 20 for count in ink.values()),
                 "before any spin: START, FINE, title and credit line carry text", f"dark pixels {ink}")


# --- play -----------------------------------------------------------------------------------------

def check_clicks(report, game):
    bells = game.bells()
    wins, doubles, mismatches = 0, [], []
    for click in range(1, CLICKS + 1):
        repainted = game.press(game.layout.start)
        now = game.bells()
        rang, bells = now - bells, now
        state = picture_state(game)
        wins += rang > 0
        if rang > 1:
            doubles.append(click)
        if not repainted or state not in ("shown", "hidden") or (state == "shown") != (rang > 0):
            mismatches.append(f"#{click}: {rang} bell(s), picture {state}" + ("" if repainted else ", no repaint"))
    report.stats = (wins, CLICKS, bells)
    report.check(not mismatches, f"{CLICKS} clicks on START: coin picture shown exactly after the clicks that rang",
                 f"{wins} ringing clicks" + (f"; {len(mismatches)} not so: {'; '.join(mismatches[:5])}"
                                             if mismatches else ""))
    report.check(not doubles, f"{CLICKS} clicks on START: never two bells for one click",
                 f"clicks with more: {doubles[:10]}" if doubles else f"{bells} bells in all")
    low, high = binomial_range(CLICKS, WIN_CHANCE)
    report.check(low <= wins <= high,
                 f"{CLICKS} clicks on START: win share inside the 99.9 % range {low}..{high} for 1-0.9^3 = 0.271",
                 f"{wins}/{CLICKS} = {wins / CLICKS:.3f}")
    game.session.snapshot("after-clicks")


def check_burst_and_idle(report, game):
    x, y = game.to_root(game.layout.start)
    game.session.ask(f"burst {x} {y} {BURST}")
    deadline = time.monotonic() + 120
    while game.alive() and game.settle(first_ms=1000) and time.monotonic() < deadline:
        pass
    responsive = game.alive() and spins(game, lambda: game.press(game.layout.start))
    report.check(responsive, f"a burst of {BURST} clicks at once: program alive, one more click still spins",
                 "alive" if game.alive() else f"ended with status {game.process.returncode}")

    game.wait_quiet(1000)
    ticks = cpu_ticks(game.process.pid)
    repaints = game.wait_quiet(IDLE_MS)
    used = cpu_ticks(game.process.pid) - ticks
    report.check(used == 0, f"idle {IDLE_MS / 1000:g} s: no CPU time used", f"{used} clock ticks")
    report.check(repaints == 0, f"idle {IDLE_MS / 1000:g} s: no repaint", f"{repaints} damage reports")


# --- scenarios, each on a fresh start of the program ----------------------------------------------

def main_scenario(report, game):
    game.session.snapshot("started", game.frame)
    check_window(report, game)
    check_icon(report, game)
    check_resizing(report, game)
    check_first_sight(report, game)
    check_clicks(report, game)
    check_burst_and_idle(report, game)
    game.click_and_leave(game.layout.fine)
    ends_cleanly(report, game, "FINE")


def keyboard_scenario(report, game):
    if not game.layout.fixed_size:
        maximise(game)  # so that every reel shows
    report.check(bool(wait_active(game)), "keyboard: the new window has the focus")
    game.key("space")
    game.settle()
    ink = [game.stats(reel.inset(2))["dark"] for reel in game.layout.reels]
    report.check(all(ink), "keyboard: Space at start spins (every reel shows a digit)", f"dark pixels {ink}")

    def tab():
        game.key("Tab")
        game.settle()

    tab()
    tab()
    report.check(spins(game, lambda: (game.key("space"), game.settle())),
                 "keyboard: Tab, Tab cycles back to START (Space spins again)")
    tab()
    game.key("space")
    ends_cleanly(report, game, "keyboard: Tab to FINE, then Space,")


def win_then_fine(report, game, setting=""):
    bells = game.bells()
    for _ in range(100):
        game.press(game.layout.start)
        if game.bells() > bells:
            break
    else:
        report.check(False, f"{setting}a win within 100 clicks, for FINE right after it")
        return
    game.click_and_leave(game.layout.fine)
    ends_cleanly(report, game, f"{setting}FINE right after a win")


def fine_after_win_scenario(report, game):
    win_then_fine(report, game)


def no_session_bus_scenario(report, game):
    """A bare X session, started without a session bus: the game plays and ends as anywhere else."""
    win_then_fine(report, game, "no session bus: ")


def delete_window_scenario(report, game):
    game.session.ask(f"delete {game.window}")
    ends_cleanly(report, game, "the window manager's close (WM_DELETE_WINDOW)")


def alt_f4_scenario(report, game):
    wait_active(game)
    game.key("alt+F4")
    ends_cleanly(report, game, "Alt+F4")


def without_session_bus(env):
    return {key: value for key, value in env.items() if key != "DBUS_SESSION_BUS_ADDRESS"}


# Each scenario, with what it changes in the session's environment for the program.
SCENARIOS = [(main_scenario, None), (keyboard_scenario, None), (fine_after_win_scenario, None),
             (delete_window_scenario, None), (alt_f4_scenario, None), (no_session_bus_scenario, without_session_bus)]


def run(args, scratch):
    layout = LAYOUTS[args.name]
    with Session(scratch, args.openbox_rc, args.probe) as session:
        report = Report(args.name, session)
        for scenario, environment in SCENARIOS:
            game = None
            try:
                env = environment(session.env) if environment else None
                game = Game(session, args.program, layout, env=env)
                scenario(report, game)
            except (ProbeError, OSError, ValueError) as error:
                report.check(False, f"{scenario.__name__.replace('_', ' ')} runs to its end", str(error))
            finally:
                if game is not None:
                    game.stop()
        if report.failed:
            session.snapshots_to_png()
        return report


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("name", choices=sorted(LAYOUTS))
    parser.add_argument("program")
    parser.add_argument("--probe", required=True)
    parser.add_argument("--openbox-rc", required=True)
    parser.add_argument("--scratch", default=tempfile.gettempdir(), help="where the run's scratch folder goes")
    args = parser.parse_args()
    exit_cleanly_on_signals()

    os.makedirs(args.scratch, exist_ok=True)
    scratch = tempfile.mkdtemp(prefix=f"e2e-{args.name}-", dir=args.scratch)
    started = time.monotonic()
    report = None
    try:
        report = run(args, scratch)
    except (ProbeError, OSError, RuntimeError) as error:
        print(f"FAIL {args.name}: X session starts (Xvfb, Openbox, probe) [{error}]", flush=True)
    finally:
        elapsed = time.monotonic() - started
        ok = report is not None and report.failed == 0
        if report is not None:
            if report.stats:
                wins, clicks, bells = report.stats
                print(f"{args.name}: {wins} wins in {clicks} clicks ({wins / clicks:.3f}), {bells} bells since start")
            print(f"{args.name}: {report.passed} checks passed, {report.failed} failed in {elapsed:.0f} s")
        if ok:
            shutil.rmtree(scratch, ignore_errors=True)
        else:
            print(f"{args.name}: screenshots and logs kept in {scratch}", flush=True)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
