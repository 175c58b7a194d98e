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

import os
import shutil
from dataclasses import dataclass, field

SETTINGS = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "window-managers")

# The behaviours a policy entry may name, each one check of the suite.
FRAME_EXTENTS = "frame-extents"  # sets _NET_FRAME_EXTENTS on the windows it frames
RESIZE_BORDERS = "resize-borders"  # frames a resizable window in a window no larger than its frame extents say
BUTTON_HINTS = "button-hints"  # draws no minimise or maximise button where the Motif hints ask for none
MINIMISE_ACTION = "minimise-action"  # offers no minimise where the Motif functions leave it out
FIXED_SIZE_ACTIONS = "fixed-size-actions"  # offers neither resize nor maximise where the size is fixed
FIXED_SIZE_RESIZE = "fixed-size-resize"  # refuses a client's or a pager's resize request where the size is fixed
FIXED_SIZE_MAXIMISE = "fixed-size-maximise"  # refuses to maximise where the size is fixed
FOCUS_NEW = "focus-new"  # gives a new window the focus
CLOSE_KEY = "close-key"  # closes the focused window on its close key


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

    def config_path(self):
        return os.path.join(SETTINGS, self.config)

    def command(self, config_home, config=None):
        """Puts the configuration file (the one in SETTINGS unless another is
        given) where the manager reads it; answers the command line."""
        config = config or self.config_path()
        if self.config_home_path:
            target = os.path.join(config_home, self.config_home_path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(config, target)
        return [word.replace("{config}", config) for word in self.argv]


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
    Manager("icewm", ("icewm",), "icewm-preferences", config_home_path="icewm/preferences", policy={
        FIXED_SIZE_ACTIONS: "lists resize among the allowed actions of a fixed-size window",
        FIXED_SIZE_RESIZE: "grants resize requests (XResizeWindow, _NET_MOVERESIZE_WINDOW) past a fixed size's "
                           "size hints",
    }),
    Manager("kwin", ("kwin_x11",), "kwinrc", config_home_path="kwinrc", env={"KWIN_COMPOSE": "N"}, policy={
        BUTTON_HINTS: "ignores the Motif hint against a minimise button: draws minimise beside close",
        MINIMISE_ACTION: "offers minimise whatever the Motif functions say",
    }),
    # GNOME's own, as the X11 window manager and compositor on Xvfb; its
    # GSettings come from the same key file as Metacity's.
    Manager("mutter", ("mutter", "--x11", "--replace", "--sm-disable"), "metacity-settings.ini",
            config_home_path="glib-2.0/settings/keyfile", env={"GSETTINGS_BACKEND": "keyfile"}, policy={
        RESIZE_BORDERS: "frames a resizable window with invisible borders to grab for resizing, beyond the "
                        "frame that _NET_FRAME_EXTENTS describes",
    }),
    # The same as GNOME's Wayland session runs it: the display server, with
    # the programs on its Xwayland.
    Manager("mutter-wayland", (), "metacity-settings.ini", config_home_path="glib-2.0/settings/keyfile",
            env={"GSETTINGS_BACKEND": "keyfile"}, wayland=True, policy={
        RESIZE_BORDERS: "frames a resizable window with invisible borders to grab for resizing, beyond the "
                        "frame that _NET_FRAME_EXTENTS describes",
    }),
)}
