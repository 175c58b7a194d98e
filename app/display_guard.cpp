#include "app/display_guard.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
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
std::vector<HeldMessage> heldMessages;

void holdOrGiveUp(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, text});
        return;
    }
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0')
        std::fprintf(stderr, "%s: no display could be opened at DISPLAY=%s\n", programName.c_str(), display);
    else
        std::fprintf(stderr, "%s: no display could be opened: DISPLAY is not set\n", programName.c_str());
    std::_Exit(1);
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
    heldMessages.clear();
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
    for (const HeldMessage& message : std::exchange(heldMessages, {}))
        previousHandler_(message.type, QMessageLogContext(), message.text);
}

} // namespace karvell
