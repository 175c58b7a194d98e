// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop/desktop_alert.h"
#include "desktop/wayland_system_bell.h"
#include "game/spin.h"

#include <memory>

namespace karvell {

// Rings the system bell once: the X server's bell where the desktop plays
// it, the compositor's where a Wayland compositor offers one, else the sound
// theme's bell, as the desktop's settings allow; the X bell again where no
// sound could be played.
class SystemBell final : public Bell {
public:
    // Made once the application is: a native Wayland client then asks the
    // desktop portal for the player's settings, ahead of the first win.
    SystemBell();
    ~SystemBell() override;
    SystemBell(const SystemBell&) = delete;
    SystemBell& operator=(const SystemBell&) = delete;

    void ring() override;

private:
    DesktopAlert alert_;
    WaylandSystemBell compositorBell_;
    std::unique_ptr<class PortalSoundSettings> portal_;
};

} // namespace karvell
