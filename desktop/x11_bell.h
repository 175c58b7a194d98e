// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop/xsettings.h"

#include <string>

// Xlib's display, declared as Xlib and the toolkit both declare it: Xlib's
// header would define macros that break the toolkit's headers after it.
using Display = struct _XDisplay;

namespace karvell {

// Whether the X server sounds its bell itself (XKB's AudibleBell), as it does
// until a desktop takes the bell over; true where the server has no XKB.
bool serverBellAudible(Display* display);

// The window manager's name, as it gives it on its check window; empty where
// no manager runs.
std::string windowManagerName(Display* display);

// The sound settings of the screen's XSETTINGS manager, empty where none runs.
SoundSettings desktopSoundSettings(Display* display);

// A bell notification without a sound, for the visual bells and the
// accessibility tools that watch for bells.
void announceBell(Display* display);

} // namespace karvell
