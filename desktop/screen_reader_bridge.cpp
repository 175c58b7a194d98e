// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/screen_reader_bridge.h"

#include <QString>
#include <QtGlobal>

#include <cstring>

namespace karvell {
namespace {

QtMessageHandler nextHandler = nullptr;

bool fromBridge(const QMessageLogContext& context)
{
    return context.category != nullptr && std::strcmp(context.category, "qt.accessibility.atspi") == 0;
}

bool saysNothingForThePlayer(const QMessageLogContext& context, const QString& message)
{
    // The bridge names itself so in both warnings of the key relay: the
    // timed-out relay ("keyEventError ... NoReply") and the answer that comes
    // after it ("notifyKeyboardListenerCallback with no queued key called").
    if (message.startsWith(QLatin1StringView("QSpiApplication::")))
        return true;
    if (!fromBridge(context))
        return false;
    return message.startsWith(QLatin1StringView("Subscription string not handled:"))
        || (message.startsWith(QLatin1StringView("AtSpiAdaptor::applicationInterface does not implement"))
            && message.contains(QLatin1StringView("GetApplicationBusAddress")));
}

void dropBridgeChatter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && saysNothingForThePlayer(context, message))
        return;
    nextHandler(type, context, message);
}

} // namespace

void quietenScreenReaderBridge()
{
    // The toolkit answers its own default handler where none was installed.
    const QtMessageHandler previous = qInstallMessageHandler(dropBridgeChatter);
    if (previous != dropBridgeChatter)
        nextHandler = previous;
}

} // namespace karvell
