// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string>

namespace karvell {

// The desktop's alert sound, the sound theme's bell event played through
// libcanberra: the bell where no desktop plays the X server's, and in a
// Wayland session whose compositor offers no bell of its own.
class DesktopAlert {
public:
    DesktopAlert();
    ~DesktopAlert();

    DesktopAlert(const DesktopAlert&) = delete;
    DesktopAlert& operator=(const DesktopAlert&) = delete;

    // Starts the sound from the named theme (the freedesktop theme where the
    // name is empty) and returns at once; false where no sound could be
    // started (no libcanberra, no sound server, no bell in the theme).
    bool play(const std::string& themeName = {});

private:
    struct Player;
    std::unique_ptr<Player> player_;
};

} // namespace karvell
