# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""A running game as a screen reader reaches it: through AT-SPI, on the
accessibility bus that the session bus starts. pyatspi reads the display, the
runtime folder and the session bus from the environment when it is first
imported, so it is imported only once they are set."""

REELS = ("Left reel", "Middle reel", "Right reel")
# Every control but the coin picture, which is in the tree only while it shows:
# a window with fewer children has not been built whole yet.
CONTROLS_ALWAYS_THERE = 7


def pump_events():
    """Lets the main loop hand over the events that have come in."""
    from gi.repository import GLib

    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def game_window(program):
    """The program's window on the accessibility bus, once it is whole; None
    before."""
    import pyatspi

    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == program:
            for child in application:
                if child.getRole() == pyatspi.ROLE_FRAME and child.childCount >= CONTROLS_ALWAYS_THERE:
                    return child
    return None


def text_of(accessible):
    """The accessible's text, or None where it offers none."""
    try:
        return accessible.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def _role(accessible):
    """The accessible's role, or None once it has gone: a control that leaves
    the tree (the coin picture as a spin hides it) is gone for good."""
    from gi.repository import GLib

    try:
        return accessible.getRole()
    except GLib.GError:
        return None


def children(window):
    # The picture comes and goes from the tree meanwhile, which leaves gaps in
    # a walk of the window's children, and children listed a moment ago that
    # have gone since.
    return [child for child in window if child is not None and _role(child) is not None]


def named(window, role, name):
    return [child for child in children(window) if _role(child) == role and child.name == name]


def reel_texts(window, names=REELS):
    """Each reel's text, left to right; None for a reel that is not exactly
    one label of its name (in English, or the names given)."""
    import pyatspi

    found = [named(window, pyatspi.ROLE_LABEL, reel) for reel in names]
    return [text_of(labels[0]) if len(labels) == 1 else None for labels in found]


def press(window, caption):
    """Presses the push button of that caption by its action, as a screen
    reader's user does."""
    import pyatspi

    named(window, pyatspi.ROLE_PUSH_BUTTON, caption)[0].queryAction().doAction(0)


def has_focus(window, caption):
    """Whether the push button of that caption has the keyboard focus."""
    import pyatspi

    buttons = named(window, pyatspi.ROLE_PUSH_BUTTON, caption)
    return bool(buttons) and buttons[0].getState().contains(pyatspi.STATE_FOCUSED)
