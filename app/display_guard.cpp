// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "app/display_guard.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace karvell {
namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};

std::string programName;
// The toolkit's X connection thread may give messages while the application
// object is still being built on the main thread.
std::mutex heldMutex;
std::vector<HeldMessage> heldMessages;

bool saysNoDisplay(const HeldMessage& message)
{
    return message.text.contains(QLatin1StringView("could not connect to display"), Qt::CaseInsensitive);
}

[[noreturn]] void giveUp(const QString& fatalText)
{
    const std::lock_guard lock(heldMutex);
    if (std::ranges::any_of(heldMessages, saysNoDisplay)) {
        const char* display = std::getenv("DISPLAY");
        if (display != nullptr && *display != '\0')
            std::fprintf(stderr, "%s: no display could be opened at DISPLAY=%s\n", programName.c_str(), display);
        else
            std::fprintf(stderr, "%s: no display could be opened: DISPLAY is not set\n", programName.c_str());
    } else {
        // Anything else (an unknown platform, a platform plugin that cannot be
        // loaded) is said in the toolkit's own words, which name the cause.
        for (const HeldMessage& message : heldMessages)
            std::fprintf(stderr, "%s: %s\n", programName.c_str(), qPrintable(message.text));
        std::fprintf(stderr, "%s: %s\n", programName.c_str(), qPrintable(fatalText));
    }
    std::_Exit(1);
}

void holdOrGiveUp(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg)
        giveUp(text);
    const std::lock_guard lock(heldMutex);
    heldMessages.push_back({type, text});
}

std::string baseName(const char* path)
{
    const std::string whole = path != nullptr ? path : "";
    const auto slash = whole.find_last_of('/');
    return slash == std::string::npos ? whole : whole.substr(slash + 1);
}

} // namespace

DisplayGuard::DisplayGuard(const char* programPath)
{
    programName = baseName(programPath);
    {
        const std::lock_guard lock(heldMutex);
        heldMessages.clear();
    }
    previousHandler_ = qInstallMessageHandler(holdOrGiveUp);
}

DisplayGuard::~DisplayGuard()
{
    release();
}

void DisplayGuard::release()
{
    if (std::exchange(released_, true))
        return;
    qInstallMessageHandler(previousHandler_);
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(heldMutex);
        held = std::exchange(heldMessages, {});
    }
    for (const HeldMessage& message : held)
        previousHandler_(message.type, QMessageLogContext(), message.text);
}

} // namespace karvell
