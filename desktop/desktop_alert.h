// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

namespace karvell {

// The desktop's alert sound, the freedesktop sound theme's bell event played
// through libcanberra: the nearest a Wayland session has to the X server's
// bell, which no Wayland client can ring.
class DesktopAlert {
public:
    DesktopAlert();
    ~DesktopAlert();

    DesktopAlert(const DesktopAlert&) = delete;
    DesktopAlert& operator=(const DesktopAlert&) = delete;

    // Starts the sound and returns at once; false where no sound could be
    // started (no libcanberra, no sound server, no bell in the theme).
    bool play();

private:
    struct Player;
    std::unique_ptr<Player> player_;
};

} // namespace karvell
