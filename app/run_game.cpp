// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "app/run_game.h"

#include "app/display_guard.h"
#include "app/game_handlers.h"
#include "app/platform_choice.h"
#include "game/clock_digit_source.h"
#include "window/accessibility.h"
#include "window/font_catalogue.h"
#include "window/form.h"
#include "window/key_repeat.h"
#include "window/system_bell.h"

#include <QApplication>

#include <cstdlib>
#include <span>
#include <string_view>

namespace karvell {
namespace {

std::string_view environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

void choosePlatform(int argc, char* argv[])
{
    const SessionEnvironment session{
        environmentValue("DISPLAY"), environmentValue("WAYLAND_DISPLAY"), environmentValue("QT_QPA_PLATFORM")};
    const auto platform = preferredPlatform(session, std::span<char* const>(argv, argc > 0 ? argc : 0));
    if (platform)
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
}

} // namespace

int runGame(int argc, char* argv[], const Layout& layout)
{
    choosePlatform(argc, argv);
    narrowFontsToTheWindows();
    DisplayGuard displayGuard(argc > 0 ? argv[0] : "karvell");
    QApplication application(argc, argv);
    displayGuard.release();
    repeatHeldKeysAsPressesOnly();
    installAccessibility();
    ClockDigitSource digits;
    SystemBell bell;
    Form form(layout);
    bindGameHandlers(form, digits, bell);
    form.loadAndShow();
    return QApplication::exec();
}

} // namespace karvell
