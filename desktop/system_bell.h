// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop/desktop_alert.h"
#include "game/spin.h"

namespace karvell {

// Rings the system bell once: the X server's bell where the desktop plays
// it, else the sound theme's bell, as the desktop's settings allow; the X
// bell again where no sound could be played.
class SystemBell final : public Bell {
public:
    void ring() override;

private:
    DesktopAlert alert_;
};

} // namespace karvell
