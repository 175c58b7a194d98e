// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop/desktop_alert.h"
#include "game/spin.h"

namespace karvell {

// Rings the system bell: on X11 (Xwayland included) the X server's bell, and
// in a Wayland session without an X display the desktop's alert sound.
class SystemBell final : public Bell {
public:
    void ring() override;

private:
    DesktopAlert alert_;
};

} // namespace karvell
