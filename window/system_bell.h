#pragma once

#include "game/spin.h"

namespace karvell {

// Rings the system bell; on X11 that is the X server's bell.
class SystemBell final : public Bell {
public:
    void ring() override;
};

} // namespace karvell
