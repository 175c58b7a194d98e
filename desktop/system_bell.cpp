// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/system_bell.h"

#include "desktop/bell_route.h"
#include "desktop/x11_bell.h"

#include <QApplication>

namespace karvell {
namespace {

Display* xDisplay()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->display();
}

} // namespace

void SystemBell::ring()
{
    // Read at every win: the player may change the settings while playing.
    Display* display = xDisplay();
    SoundSettings settings;
    BellSurroundings surroundings;
    if (display != nullptr) {
        settings = desktopSoundSettings(display);
        surroundings.xDisplay = true;
        surroundings.desktopPlaysBell
            = !serverBellAudible(display) || playsBellWithServerSoundOn(windowManagerName(display));
        surroundings.eventSounds = settings.eventSounds;
    }
    switch (chooseBellRoute(surroundings)) {
    case BellRoute::ServerBell:
        QApplication::beep();
        break;
    case BellRoute::ThemeSound:
        if (!alert_.play(settings.themeName.value_or(std::string())))
            QApplication::beep();
        else if (display != nullptr)
            announceBell(display);
        break;
    case BellRoute::Silent:
        break;
    }
}

} // namespace karvell
