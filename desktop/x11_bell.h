// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop/xsettings.h"

#include <optional>

namespace karvell {

// What the program's X display says of its bell, read afresh at each call.
struct X11Bell {
    // The desktop plays the X bell itself: it turned the server's own sound
    // off (XKB's AudibleBell), or it is a manager known to play every bell.
    bool desktopPlaysBell = false;
    SoundSettings settings; // from the screen's XSETTINGS manager, where one runs
};

// Empty where the program has no X display (a native Wayland client).
std::optional<X11Bell> readX11Bell();

// A bell notification without a sound, for the visual bells and the
// accessibility tools that watch for bells; nothing without an X display.
void announceX11Bell();

} // namespace karvell
