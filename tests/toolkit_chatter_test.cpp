// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/toolkit_chatter.h"

#include <QLoggingCategory>
#include <QStringList>
#include <QTest>

using namespace karvell;

namespace {

// Logs messages as the toolkit would and checks which of them get past the filter that
// quietenToolkitChatter sets up. initTestCase installs recordPassed and then the filter, once for
// all rows, and what the filter lets through ends in this list. For each row the test clears the
// list, logs one warning under the row's category and compares the list with what the row expects.
QStringList passed;

void recordPassed(QtMsgType, const QMessageLogContext&, const QString& message)
{
    // A message held back never gets here, so it shows as an empty list.
    passed << message;
}

// Each message goes out under the category named in its row, as the toolkit
// gives it.
Q_LOGGING_CATEGORY(bridge, "qt.accessibility.atspi")
Q_LOGGING_CATEGORY(services, "qt.qpa.services")
Q_LOGGING_CATEGORY(gnomeTheme, "qt.qpa.theme.gnome")
Q_LOGGING_CATEGORY(textInput, "qt.qpa.wayland.textinput")
Q_LOGGING_CATEGORY(wayland, "qt.qpa.wayland")
Q_LOGGING_CATEGORY(other, "qt.qpa.xcb")

const QLoggingCategory& category(const QString& name)
{
    // Matches by the category's own name, so a row can carry its category as plain text. A row for
    // a further category needs a declaration above and a place in this list.
    for (const QLoggingCategory* known : {&bridge(), &services(), &gnomeTheme(), &textInput(), &wayland()})
        if (name == QLatin1StringView(known->categoryName()))
            return *known;
    // A name not in the list ends up here, which is how the qt.qpa.xcb rows get their category.
    return other();
}

// Two rows share this text: it is held back under qt.qpa.services and let through under
// qt.qpa.xcb.
constexpr auto noPortal = "QDBusError(\"org.freedesktop.DBus.Error.ServiceUnknown\", \"The name "
                          "org.freedesktop.portal.Desktop was not provided by any .service files\")";

} // namespace

class ToolkitChatterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The recorder goes in before the filter, so it is already the place where messages go
        // when the filter is set up.
        qInstallMessageHandler(recordPassed);
        quietenToolkitChatter();
    }

    // Only what the toolkit says of its own dealings with the session, where
    // the player loses nothing, is held back: a reader asking about an object
    // the program no longer has, say, is a fault of the program's and passes.
    void onlyTheToolkitsOwnNotesAreHeldBack_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("shown");
        const auto row = [](const char* name, const char* category, const QString& message, bool shown) {
            QTest::newRow(name) << QString::fromUtf8(category) << message << shown;
        };
        const auto text = [](const char* message) { return QString::fromUtf8(message); };
        // This text is held back under the same category that lets the next two qt.qpa.xcb rows
        // through.
        row("late key relay", "qt.qpa.xcb", text("QSpiApplication::keyEventError \"NoReply\""), false);
        row("unknown subscription", "qt.accessibility.atspi",
            text("Subscription string not handled: \"Window:Destroy:\""), false);
        row("own bus address", "qt.accessibility.atspi",
            text("AtSpiAdaptor::applicationInterface does not implement \"GetApplicationBusAddress\""), false);
        row("object gone", "qt.accessibility.atspi",
            text("Could not find accessible on path: \"/org/a11y/atspi/accessible/2147483663\""), true);
        // Differs from the held-back row on the bus address in the quoted method alone, so the
        // start of the sentence is not enough to silence it.
        row("other interface", "qt.accessibility.atspi",
            text("AtSpiAdaptor::applicationInterface does not implement \"Frob\""), true);
        row("same words elsewhere", "qt.qpa.xcb", text("Subscription string not handled: \"Window:Destroy:\""), true);
        row("no portal to register with", "qt.qpa.services",
            text("Failed to register with host portal ") + text(noPortal), false);
        row("no portal for the colour scheme", "qt.qpa.theme.gnome",
            text("dbus reply error: [ \"org.freedesktop.DBus.Error.ServiceUnknown\" ] \"The name "
                 "org.freedesktop.portal.Desktop was not provided by any .service files\""),
            false);
        // The portal is named here too, but the error is AccessDenied, not ServiceUnknown: a
        // portal that exists and refuses is worth hearing about.
        row("a portal that fails", "qt.qpa.services",
            text("Failed to register with host portal QDBusError(\"org.freedesktop.DBus.Error.AccessDenied\", "
                 "\"org.freedesktop.portal.Desktop\")"),
            true);
        row("no portal, said elsewhere", "qt.qpa.xcb", text(noPortal), true);
        row("keyboard left a surface it never had", "qt.qpa.wayland",
            text("Ignoring unexpected wl_keyboard.leave event. wl_surface argument does not match the current "
                 "focus This is most likely a compositor bug"),
            false);
        // Ends in the same words about the compositor as the row before; the event,
        // wl_pointer.leave and not wl_keyboard.leave, decides.
        row("another compositor fault", "qt.qpa.wayland",
            text("Ignoring unexpected wl_pointer.leave event. This is most likely a compositor bug"), true);
        row("text input left a window gone", "qt.qpa.wayland.textinput",
            text("virtual void QtWaylandClient::QWaylandTextInputv3::zwp_text_input_v3_leave(wl_surface*) "
                 "Got leave event for surface 0x0 focused surface 0x508000016ea0"),
            false);
        // The surface left is a real one here, where the row before has 0x0.
        row("text input left another window", "qt.qpa.wayland.textinput",
            text("virtual void QtWaylandClient::QWaylandTextInputv3::zwp_text_input_v3_leave(wl_surface*) "
                 "Got leave event for surface 0x5080000170a0 focused surface 0x508000016ea0"),
            true);
    }
    void onlyTheToolkitsOwnNotesAreHeldBack()
    {
        QFETCH(QString, category);
        QFETCH(QString, message);
        QFETCH(bool, shown);
        passed.clear();
        // The leading :: is needed because the fetched string hides the function of the same name.
        // Without noquote() the stream would add quotation marks and the comparison would fail.
        qCWarning(::category(category)).noquote() << message;
        // Comparing whole lists also catches a message that comes through twice or altered.
        QCOMPARE(passed, shown ? QStringList{message} : QStringList{});
    }
};

// No window is opened, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(ToolkitChatterTest)
#include "toolkit_chatter_test.moc"
