// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace karvell {

// Who makes the sound of a win.
enum class BellRoute : std::uint8_t {
    // The X server's bell, which the desktop plays where it took the bell
    // over, as it plays every program's.
    ServerBell,
    // The compositor's bell, where a Wayland compositor offers one: it plays
    // the desktop's sound, or flashes, as the player chose.
    CompositorBell,
    // The sound theme's bell, played by the program itself; on X the bell is
    // still announced, without a sound, to those who watch for it.
    ThemeSound,
    // A native Wayland client whose desktop says that event sounds are off.
    Silent,
};

struct BellSurroundings {
    bool xDisplay = false; // X11, or Xwayland under a Wayland compositor
    // A desktop that plays the X bell itself turns the server's own sound off
    // (XKB's AudibleBell); it stays on where nobody does.
    bool desktopPlaysBell = false;
    bool compositorBell = false; // a native Wayland client's compositor offers its bell
    std::optional<bool> eventSounds; // the player's choice, where the desktop says it
};

BellRoute chooseBellRoute(const BellSurroundings& surroundings);

// Works around Mutter 43 to 48 on Wayland, GNOME Shell's included, playing
// every bell of its Xwayland while it leaves the server's own sound on
// (e2e_*_mutter-wayland's sound checks, which hear two sounds without it).
bool playsBellWithServerSoundOn(std::string_view windowManagerName);

} // namespace karvell
