// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/screen_reader_bridge.h"

#include <QLoggingCategory>
#include <QStringList>
#include <QTest>

using namespace karvell;

namespace {

QStringList passed;

void recordPassed(QtMsgType, const QMessageLogContext&, const QString& message)
{
    passed << message;
}

Q_LOGGING_CATEGORY(bridge, "qt.accessibility.atspi")
Q_LOGGING_CATEGORY(other, "qt.qpa.xcb")

} // namespace

class ScreenReaderBridgeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qInstallMessageHandler(recordPassed);
        quietenScreenReaderBridge();
    }

    // Only what the bridge says of its own dealings with a reader, where the
    // player loses nothing, is held back: a reader asking about an object the
    // program no longer has, say, is a fault of the program's and passes.
    void onlyTheBridgesOwnNotesAreHeldBack_data()
    {
        QTest::addColumn<bool>("fromBridge");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("shown");
        const auto row = [](const char* name, bool fromBridge, const char* message, bool shown) {
            QTest::newRow(name) << fromBridge << QString::fromUtf8(message) << shown;
        };
        row("late key relay", false, "QSpiApplication::keyEventError \"NoReply\"", false);
        row("unknown subscription", true, "Subscription string not handled: \"Window:Destroy:\"", false);
        row("own bus address", true,
            "AtSpiAdaptor::applicationInterface does not implement \"GetApplicationBusAddress\"", false);
        row("object gone", true, "Could not find accessible on path: \"/org/a11y/atspi/accessible/2147483663\"", true);
        row("other interface", true, "AtSpiAdaptor::applicationInterface does not implement \"Frob\"", true);
        row("same words elsewhere", false, "Subscription string not handled: \"Window:Destroy:\"", true);
    }
    void onlyTheBridgesOwnNotesAreHeldBack()
    {
        QFETCH(bool, fromBridge);
        QFETCH(QString, message);
        QFETCH(bool, shown);
        passed.clear();
        if (fromBridge)
            qCWarning(bridge).noquote() << message;
        else
            qCWarning(other).noquote() << message;
        QCOMPARE(passed, shown ? QStringList{message} : QStringList{});
    }
};

QTEST_GUILESS_MAIN(ScreenReaderBridgeTest)
#include "screen_reader_bridge_test.moc"
