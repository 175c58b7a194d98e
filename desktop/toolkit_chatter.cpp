// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/toolkit_chatter.h"

#include <QString>
#include <QtGlobal>

#include <cstring>

namespace karvell {
namespace {

QtMessageHandler nextHandler = nullptr;

bool fromCategory(const QMessageLogContext& context, const char* category)
{
    return context.category != nullptr && std::strcmp(context.category, category) == 0;
}

bool saysNothingForThePlayer(const QMessageLogContext& context, const QString& message)
{
    // The bridge names itself so in both warnings of the key relay: the
    // timed-out relay ("keyEventError ... NoReply") and the answer that comes
    // after it ("notifyKeyboardListenerCallback with no queued key called").
    if (message.startsWith(QLatin1StringView("QSpiApplication::")))
        return true;
    if (fromCategory(context, "qt.accessibility.atspi"))
        return message.startsWith(QLatin1StringView("Subscription string not handled:"))
            || (message.startsWith(QLatin1StringView("AtSpiAdaptor::applicationInterface does not implement"))
                && message.contains(QLatin1StringView("GetApplicationBusAddress")));
    // Only the portal's absence: a portal that is there and fails still shows.
    if (fromCategory(context, "qt.qpa.services") || fromCategory(context, "qt.qpa.theme.gnome"))
        return message.contains(QLatin1StringView("org.freedesktop.DBus.Error.ServiceUnknown"))
            && message.contains(QLatin1StringView("org.freedesktop.portal.Desktop"));
    // sway 1.12 says so as a keyboard comes to the seat, such as an
    // on-screen keyboard's; the toolkit goes on with the focus it had.
    if (fromCategory(context, "qt.qpa.wayland"))
        return message.startsWith(QLatin1StringView("Ignoring unexpected wl_keyboard.leave event."));
    // The window's surface is gone by then, so the toolkit gets no surface.
    if (fromCategory(context, "qt.qpa.wayland.textinput"))
        return message.contains(QLatin1StringView("Got leave event for surface 0x0"));
    return false;
}

void dropToolkitChatter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && saysNothingForThePlayer(context, message))
        return;
    nextHandler(type, context, message);
}

} // namespace

void quietenToolkitChatter()
{
    // The toolkit answers its own default handler where none was installed.
    const QtMessageHandler previous = qInstallMessageHandler(dropToolkitChatter);
    if (previous != dropToolkitChatter)
        nextHandler = previous;
}

} // namespace karvell
