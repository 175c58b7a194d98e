# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""The desktop shells whose Wayland sessions the suite starts headless, each
with Xwayland: how each is started is in its own module. Each shell offers
what it knows of its windows (title, process, desktop entry, frame, focus),
its screen, its ways of closing and maximising a window, the starts it waits
for (None where it keeps no such list), and for each way a seat for input
(None where it offers a test none).

Keys reach a window through a seat: the shell's own, named "the shell's
seat", or the X server's input (XTEST) for an X11 window, named "the X
server"; each has press_key(name) for the keys "Tab" and "space".

A shell's policy names, as the end-to-end suite's window managers do
(window_managers.py), a behaviour that the checks look for and says in
words what the shell does instead.
"""

from types import SimpleNamespace

from .gnome_shell import GnomeShell
from .kwin_wayland import KWinWayland
from .sway import Sway

POLICY_ENTRY = "entry"  # ties the window to its desktop entry
POLICY_FRAME_SIZE = "frame-size"  # frames the window at the stored outer size
POLICY_FRAME_PLACE = "frame-place"  # puts the frame at the stored place

SHELLS = {"gnome-shell": GnomeShell, "kwin-wayland": KWinWayland, "sway": Sway}

# sway floats a fixed-size window, centred, and tiles any other; either way
# its border and title bar are outside the window, and it tells an X11
# window nothing of them.
SWAY_FRAMES = {
    POLICY_FRAME_SIZE: "frames a window with its own border and title bar outside the size the window asks for, "
                       "and tiles a resizable window: the frame is not the stored outer size",
    POLICY_FRAME_PLACE: "centres a floating window and tiles any other, wherever the window asks to be",
}

# Each shell's policy for each way a program meets it.
POLICY = {
    "gnome-shell": {
        "xwayland": {},
        "native": {
            POLICY_FRAME_PLACE: "places a native window itself, as Wayland lets no client ask for a place",
        },
    },
    "kwin-wayland": {
        "xwayland": {},
        "native": {
            POLICY_FRAME_SIZE: "draws its title bar outside a native window, which Wayland does not tell the "
                               "window of: the frame is the stored size and the title bar's height more",
            POLICY_FRAME_PLACE: "places a native window itself, as Wayland lets no client ask for a place",
        },
    },
    "sway": {
        "xwayland": {
            POLICY_ENTRY: "keeps no desktop entries: it knows an X11 window by its class alone",
            **SWAY_FRAMES,
        },
        "native": SWAY_FRAMES,
    },
}


def policy_holder(name, way):
    """The shell as the suite's reports name it, with its policy for the way."""
    return SimpleNamespace(name=name, policy=POLICY[name][way])
