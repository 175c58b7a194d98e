// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/system_bell.h"

#include "desktop/bell_route.h"
#include "desktop/portal_sound_settings.h"
#include "desktop/x11_bell.h"

#include <QApplication>

namespace karvell {
namespace {

bool isWayland()
{
    return QGuiApplication::platformName() == QLatin1StringView("wayland");
}

} // namespace

SystemBell::SystemBell()
{
    if (isWayland())
        portal_ = std::make_unique<PortalSoundSettings>();
}

SystemBell::~SystemBell() = default;

void SystemBell::ring()
{
    // Read at every win: the player may change the settings while playing.
    const std::optional<X11Bell> x11 = readX11Bell();
    const SoundSettings settings = x11 ? x11->settings : portal_ ? portal_->settings() : SoundSettings{};
    const BellSurroundings surroundings{.xDisplay = x11.has_value(),
        .desktopPlaysBell = x11 && x11->desktopPlaysBell,
        .compositorBell = !x11 && isWayland() && compositorBell_.offered(),
        .eventSounds = settings.eventSounds};
    switch (chooseBellRoute(surroundings)) {
    case BellRoute::ServerBell:
        QApplication::beep();
        break;
    case BellRoute::CompositorBell:
        compositorBell_.ring();
        break;
    case BellRoute::ThemeSound:
        if (alert_.play(settings.themeName.value_or(std::string())))
            announceX11Bell();
        else
            QApplication::beep();
        break;
    case BellRoute::Silent:
        break;
    }
}

} // namespace karvell
