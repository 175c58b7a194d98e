// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "app/start_guard.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace karvell {
namespace {

struct Guarded {
    std::string programName;
    // The request's own copies: the environment may change while the program starts.
    std::string display, waylandDisplay, chosenPlatform, displayOption, platformOption;
    std::vector<std::string> messages;
    QtMessageHandler previousHandler = nullptr;
    bool active = false;

    StartRequest request() const
    {
        return {.session = {.display = display, .waylandDisplay = waylandDisplay, .chosenPlatform = chosenPlatform},
            .displayOption = displayOption,
            .platformOption = platformOption};
    }
};

// The toolkit's X connection thread may give messages while the main thread
// builds the application object.
std::mutex guardedMutex;
Guarded guarded;

// Says all that was held back, for a failure that no one line names.
void tellInTheToolkitsWords(const QString* fatalText)
{
    for (const std::string& message : guarded.messages)
        std::fprintf(stderr, "%s: %s\n", guarded.programName.c_str(), message.c_str());
    if (fatalText != nullptr)
        std::fprintf(stderr, "%s: %s\n", guarded.programName.c_str(), qPrintable(*fatalText));
}

[[noreturn]] void giveUp(const QString& fatalText)
{
    const std::scoped_lock lock(guardedMutex);
    guarded.active = false;
    guarded.messages.push_back(fatalText.toStdString());
    if (const auto line = explainFailedStart(guarded.request(), guarded.messages)) {
        std::fprintf(stderr, "%s: %s\n", guarded.programName.c_str(), line->c_str());
    } else {
        guarded.messages.pop_back();
        tellInTheToolkitsWords(&fatalText);
    }
    std::fflush(stderr);
    std::_Exit(1);
}

void holdOrGiveUp(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg)
        giveUp(text);
    const std::scoped_lock lock(guardedMutex);
    guarded.messages.push_back(text.toStdString());
}

// The toolkit may end the process itself while it starts (its X connection
// lost as the window shows); what was held back is then said after all.
void sayHeldOnExit()
{
    const std::scoped_lock lock(guardedMutex);
    if (!guarded.active)
        return;
    guarded.active = false;
    tellInTheToolkitsWords(nullptr);
}

} // namespace

StartGuard::StartGuard(std::string programName, const StartRequest& request)
{
    static const bool exitHandlerInstalled = std::atexit(sayHeldOnExit) == 0;
    (void)exitHandlerInstalled;
    const std::scoped_lock lock(guardedMutex);
    guarded.programName = std::move(programName);
    guarded.display = request.session.display;
    guarded.waylandDisplay = request.session.waylandDisplay;
    guarded.chosenPlatform = request.session.chosenPlatform;
    guarded.displayOption = request.displayOption;
    guarded.platformOption = request.platformOption;
    guarded.messages.clear();
    guarded.active = true;
    guarded.previousHandler = qInstallMessageHandler(holdOrGiveUp);
}

StartGuard::~StartGuard()
{
    release();
}

void StartGuard::fail(const std::string& line)
{
    const std::scoped_lock lock(guardedMutex);
    guarded.active = false;
    std::fprintf(stderr, "%s: %s\n", guarded.programName.c_str(), line.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

void StartGuard::release()
{
    if (released_)
        return;
    released_ = true;
    qInstallMessageHandler(guarded.previousHandler);
    const std::scoped_lock lock(guardedMutex);
    guarded.active = false;
    guarded.messages.clear();
}

} // namespace karvell
