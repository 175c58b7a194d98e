# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""The window managers the end-to-end suite and the screenshots run the
programs under: how each is started so that it runs quietly and the same way
every time (no compositing, no session management, a fixed theme, its
settings from tests/support/window-managers/ and nothing of the user's), and
its policy, what it does with the
hints the programs give where that differs from what the programs ask.

A policy entry names one behaviour the suite checks, by one of the keys
below, and says in words what the manager does instead. The suite prints
every entry where the check would stand, and checks everything else.
"""

import functools
import os
import re
import shutil
import subprocess
from dataclasses import dataclass, field

SETTINGS = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "window-managers")

# The behaviours a policy entry may name, each one check of the suite.
FRAME_EXTENTS = "frame-extents"  # sets _NET_FRAME_EXTENTS on the windows it frames
RESIZE_BORDERS = "resize-borders"  # frames a resizable window in a window no larger than its frame extents say
FIXED_SIZE_BORDERS = "fixed-size-borders"  # frames a fixed-size window in a window no larger than its frame extents say
BUTTON_HINTS = "button-hints"  # draws no minimise or maximise button where the Motif hints ask for none
MINIMISE_ACTION = "minimise-action"  # offers no minimise where the Motif functions leave it out
FIXED_SIZE_ACTIONS = "fixed-size-actions"  # offers neither resize nor maximise where the size is fixed
FIXED_SIZE_RESIZE = "fixed-size-resize"  # refuses a client's or a pager's resize request where the size is fixed
FIXED_SIZE_MAXIMISE = "fixed-size-maximise"  # refuses to maximise where the size is fixed
FOCUS_NEW = "focus-new"  # gives a new window the focus
CLOSE_KEY = "close-key"  # closes the focused window on its close key


@functools.lru_cache(maxsize=None)
def offered_options(program):
    """The long options that program lists in its --help."""
    try:
        text = subprocess.run([program, "--help"], capture_output=True, text=True, timeout=30).stdout
    except (OSError, subprocess.SubprocessError):
        return frozenset()
    return frozenset(re.findall(r"(?<![\w-])--[a-z0-9][a-z0-9-]*", text))


@dataclass(frozen=True)
class Manager:
    name: str
    argv: tuple  # "{config}" stands for the configuration file's path
    config: str  # the configuration file, in SETTINGS
    # Where under XDG_CONFIG_HOME the manager looks for the file, for one
    # that takes no path on its command line.
    config_home_path: str = None
    env: dict = field(default_factory=dict)
    close_key: str = "alt+F4"
    policy: dict = field(default_factory=dict)
    # A Wayland compositor that manages its own Xwayland's windows: it is the
    # session's display server, and no Xvfb runs under it (rig.mutter).
    wayland: bool = False
    # The options it cannot run as the desktop runs it without: where its
    # --help lists one of them not, the desktop is gone from this machine's
    # release, and the suite skips it.
    needs: tuple = ()
    # The options it is started with only where its --help lists them.
    if_offered: tuple = ()
    # The names on the session bus that the desktop's session has services
    # hold for the manager, which it leaves part of its work to.
    session_services: tuple = ()

    @property
    def program(self):
        return self.argv[0]

    def missing(self):
        """Why this machine's manager cannot run as the desktop runs it, or
        None where it can."""
        offered = offered_options(self.program)
        lacking = [option for option in self.needs if option not in offered]
        if lacking:
            return f"{self.program} offers no {', '.join(lacking)} here (its --help lists none)"
        return None

    def config_path(self):
        return os.path.join(SETTINGS, self.config)

    def command(self, config_home, config=None, screen=None):
        """Puts the configuration file (the one in SETTINGS unless another is
        given) where the manager reads it; answers the command line, with
        the screen's WIDTHxHEIGHT for a display server's "{screen}"."""
        config = config or self.config_path()
        if self.config_home_path:
            target = os.path.join(config_home, self.config_home_path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(config, target)
        offered = offered_options(self.program) if self.if_offered else frozenset()
        return [word.replace("{config}", config).replace("{screen}", screen or "") for word in self.argv
                if word not in self.if_offered or word in offered]


# The Mutter that frames X11 windows in a client of its own,
# mutter-x11-frames, draws GTK's decorations there: invisible borders to
# grab around every window, and a minimise button whatever the Motif hints
# say. The Mutter that draws its own frames (Debian 12's) does neither. The
# client's program tells the one from the other; Mutter says nothing else of it.
MUTTER_FRAMES_CLIENT = any(os.path.exists(os.path.join(folder, "mutter-x11-frames"))
                           for folder in ("/usr/libexec", "/usr/lib/mutter"))

# Mutter's and the managers forked from it, Marco and Muffin.
GRAB_BORDERS_POLICY = {
    RESIZE_BORDERS: "frames a resizable window with invisible borders to grab for resizing, beyond the "
                    "frame that _NET_FRAME_EXTENTS describes",
}

MUTTER_POLICY = dict(GRAB_BORDERS_POLICY)
if MUTTER_FRAMES_CLIENT:
    MUTTER_POLICY.update({
        FIXED_SIZE_BORDERS: "frames a fixed-size window with invisible borders too, beyond the frame that "
                            "_NET_FRAME_EXTENTS describes",
        BUTTON_HINTS: "ignores the Motif hint against a minimise button: draws minimise beside close",
    })

MANAGERS = {manager.name: manager for manager in (
    Manager("openbox", ("openbox", "--sm-disable", "--config-file", "{config}"), "openbox-rc.xml", policy={
        BUTTON_HINTS: "ignores the per-button Motif hints: draws minimise and maximise beside close",
        MINIMISE_ACTION: "offers minimise whatever the Motif functions say",
    }),
    # xfwm4 reads its settings through xfconf, over the session bus; without
    # the bus it manages nothing.
    Manager("xfwm4", ("xfwm4", "--compositor=off", "--sm-client-disable"), "xfwm4.xml",
            config_home_path="xfce4/xfconf/xfce-perchannel-xml/xfwm4.xml"),
    # Metacity reads GSettings; the key file backend takes them from a text
    # file in SETTINGS instead of the user's database.
    Manager("metacity", ("metacity", "--sm-disable", "--compositor=none"), "metacity-settings.ini",
            config_home_path="glib-2.0/settings/keyfile", env={"GSETTINGS_BACKEND": "keyfile"}),
    # MATE's, a fork of Metacity, with its GSettings from a key file too, and
    # MATE's own theme, Menta.
    Manager("marco", ("marco", "--sm-disable", "--no-composite"), "marco-settings.ini",
            config_home_path="glib-2.0/settings/keyfile", env={"GSETTINGS_BACKEND": "keyfile"},
            policy=GRAB_BORDERS_POLICY),
    # Cinnamon's, a fork of Mutter, run on its own as a Cinnamon session runs
    # it inside its shell, with its GSettings from a key file too.
    Manager("muffin", ("muffin", "--x11", "--replace", "--sm-disable"), "muffin-settings.ini",
            config_home_path="glib-2.0/settings/keyfile", env={"GSETTINGS_BACKEND": "keyfile"},
            policy=GRAB_BORDERS_POLICY),
    Manager("icewm", ("icewm",), "icewm-preferences", config_home_path="icewm/preferences", policy={
        FIXED_SIZE_ACTIONS: "lists resize among the allowed actions of a fixed-size window",
        FIXED_SIZE_RESIZE: "grants resize requests (XResizeWindow, _NET_MOVERESIZE_WINDOW) past a fixed size's "
                           "size hints",
    }),
    # KWin binds its keys, Alt+F4 among them, through the global shortcuts
    # service of the Plasma session.
    Manager("kwin", ("kwin_x11",), "kwinrc", config_home_path="kwinrc", env={"KWIN_COMPOSE": "N"},
            session_services=("org.kde.kglobalaccel",), policy={
        BUTTON_HINTS: "ignores the Motif hint against a minimise button: draws minimise beside close",
        MINIMISE_ACTION: "offers minimise whatever the Motif functions say",
    }),
    # GNOME's own, as the X11 window manager and compositor on Xvfb; its
    # GSettings come from the same key file as Metacity's. GNOME dropped its
    # X11 session, and Mutter its --x11 with it, in Mutter 49.
    Manager("mutter", ("mutter", "--x11", "--replace", "--sm-disable"), "metacity-settings.ini",
            config_home_path="glib-2.0/settings/keyfile", env={"GSETTINGS_BACKEND": "keyfile"},
            needs=("--x11",), policy=MUTTER_POLICY),
    # The same as GNOME's Wayland session runs it: the display server, with
    # the programs on its Xwayland. The Mutter without an X11 session has no
    # session management to turn off either.
    Manager("mutter-wayland", ("mutter", "--wayland", "--headless", "--virtual-monitor", "{screen}", "--sm-disable",
                               "--wayland-display", "karvell-mutter"), "metacity-settings.ini",
            config_home_path="glib-2.0/settings/keyfile", env={"GSETTINGS_BACKEND": "keyfile"}, wayland=True,
            needs=("--wayland", "--headless", "--virtual-monitor", "--wayland-display"), if_offered=("--sm-disable",),
            policy=MUTTER_POLICY),
)}
