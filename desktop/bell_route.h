// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>

namespace karvell {

// Who makes the sound of a win.
enum class BellRoute : std::uint8_t {
    // The X server's bell, which the desktop plays where it took the bell
    // over, as it plays every program's.
    ServerBell,
    // The sound theme's bell, played by the program itself; on X the bell is
    // still announced, without a sound, to those who watch for it.
    ThemeSound,
    Silent,
};

struct BellSurroundings {
    bool xDisplay = false; // X11, or Xwayland under a Wayland compositor
    // XKB's AudibleBell control: a desktop that plays the bell itself turns
    // the server's own sound off, and it stays on where nobody does.
    bool serverBellAudible = true;
    std::optional<bool> eventSounds; // the player's choice, where the desktop says it
};

BellRoute chooseBellRoute(const BellSurroundings& surroundings);

} // namespace karvell
