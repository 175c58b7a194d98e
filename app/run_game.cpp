// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "app/run_game.h"

#include "app/game_handlers.h"
#include "app/platform_choice.h"
#include "app/session_bus.h"
#include "app/start_failure.h"
#include "app/start_guard.h"
#include "desktop/font_catalogue.h"
#include "desktop/key_repeat.h"
#include "desktop/system_bell.h"
#include "desktop/toolkit_chatter.h"
#include "desktop/translations.h"
#include "desktop/x11_desktop_entry.h"
#include "game/clock_digit_source.h"
#include "window/accessibility.h"
#include "window/form.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <span>
#include <string>
#include <string_view>

namespace karvell {
namespace {

// Longer than any live session bus takes to greet a new connection.
constexpr std::chrono::milliseconds busPatience{2000};

std::string_view environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The name the program was started by, as its messages give it.
std::string programName(std::span<char* const> arguments)
{
    const std::string_view path = !arguments.empty() && arguments[0] != nullptr ? arguments[0] : "karvell";
    return std::string(path.substr(path.find_last_of('/') + 1));
}

SessionEnvironment sessionEnvironment()
{
    return {.display = environmentValue("DISPLAY"),
        .waylandDisplay = environmentValue("WAYLAND_DISPLAY"),
        .chosenPlatform = environmentValue("QT_QPA_PLATFORM")};
}

void choosePlatform(std::span<char* const> arguments)
{
    const auto platform = preferredPlatform(sessionEnvironment(), arguments);
    if (platform)
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
}

// The game has nothing to save for a session, so it does not ask the session
// manager to remember it: a stale manager would only print an error, and a
// hung one would keep the window from showing.
void leaveTheSessionManagerAlone()
{
    qunsetenv("SESSION_MANAGER");
}

// A session bus that takes connections but never answers would hold the
// window back for as long as it stays so (see session_bus.h); the game then
// starts without the bus, which only screen readers use.
void passOverAHungSessionBus(const std::string& program)
{
    const std::string_view address = environmentValue("DBUS_SESSION_BUS_ADDRESS");
    if (!sessionBusHangs(address, busPatience))
        return;
    std::fprintf(stderr, "%s: %s\n", program.c_str(), silentBusLine(address).c_str());
    // An address that no transport takes: the toolkit gives up on the bus at once.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

// The game's few threads (the toolkit's event reader, its bus connection,
// its painting helpers) seldom allocate at once; sharing one heap keeps each
// from holding a mostly empty heap of its own, about a tenth of a MiB in all.
// Set before any thread starts.
void shareOneHeap()
{
    mallopt(M_ARENA_MAX, 1);
}

} // namespace

int runGame(int argc, char* argv[], const Layout& layout, std::string_view desktopEntry)
{
    shareOneHeap();
    // Before anything the program may say, a failed start's reasons included.
    loadTranslations();
    const std::span<char* const> arguments(argv, argc > 0 ? argc : 0);
    const std::string program = programName(arguments);
    choosePlatform(arguments);
    leaveTheSessionManagerAlone();
    passOverAHungSessionBus(program);
    // Before the start's guard, which puts back the handler it found.
    quietenToolkitChatter();
    const StartRequest request{.session = sessionEnvironment(),
        .displayOption = optionValue(arguments, "display"),
        .platformOption = optionValue(arguments, "platform")};
    StartGuard startGuard(program, request);
    // libwayland would say this on standard error itself, in its own words.
    if (const auto line
        = unreachableWaylandLine(request, environmentValue("XDG_RUNTIME_DIR"), environmentValue("WAYLAND_SOCKET")))
        StartGuard::fail(*line);
    if (!narrowFontsToTheWindows())
        StartGuard::fail(noFontLine());
    // A Wayland window's app id, before any window exists.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopEntry.data(), qsizetype(desktopEntry.size())));
    QApplication application(argc, argv);
    repeatHeldKeysAsPressesOnly();
    installAccessibility();
    ClockDigitSource digits;
    SystemBell bell;
    Form form(layout);
    nameDesktopEntryOnX11(form);
    bindGameHandlers(form, digits, bell);
    form.loadAndShow();
    startGuard.release();
    return QApplication::exec();
}

} // namespace karvell
