// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/bell_route.h"

namespace karvell {

BellRoute chooseBellRoute(const BellSurroundings& surroundings)
{
    // The desktop's own bell keeps its own sound, visual bell and settings.
    if (surroundings.xDisplay && surroundings.desktopPlaysBell)
        return BellRoute::ServerBell;
    if (!surroundings.xDisplay && surroundings.compositorBell)
        return BellRoute::CompositorBell;
    // Event sounds turned off: the program plays nothing of its own, and the
    // X server does with its bell what it does with any program's.
    if (surroundings.eventSounds == false)
        return surroundings.xDisplay ? BellRoute::ServerBell : BellRoute::Silent;
    return BellRoute::ThemeSound;
}

bool playsBellWithServerSoundOn(std::string_view windowManagerName)
{
    return windowManagerName == "Mutter" || windowManagerName == "GNOME Shell";
}

} // namespace karvell
