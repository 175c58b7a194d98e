// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/screen_reader_key_relay.h"

#include <QString>
#include <QtGlobal>

namespace karvell {
namespace {

QtMessageHandler nextHandler = nullptr;

// The toolkit's accessibility bridge names itself so in both warnings: the
// timed-out relay ("keyEventError ... NoReply") and the answer that comes
// after it ("notifyKeyboardListenerCallback with no queued key called").
void dropKeyRelayWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1StringView("QSpiApplication::")))
        return;
    nextHandler(type, context, message);
}

} // namespace

void quietenScreenReaderKeyRelay()
{
    // The toolkit answers its own default handler where none was installed.
    const QtMessageHandler previous = qInstallMessageHandler(dropKeyRelayWarnings);
    if (previous != dropKeyRelayWarnings)
        nextHandler = previous;
}

} // namespace karvell
