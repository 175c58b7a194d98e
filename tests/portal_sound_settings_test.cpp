// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

// The player's sound settings as a native Wayland client reads them from the
// desktop portal, on a session bus of the test's own with a portal of the
// test's own on it.

#include "desktop/portal_sound_settings.h"
#include "support/user_mode_emulator.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace karvell;

using Namespaces = QMap<QString, QVariantMap>;

namespace {

constexpr auto portalService = "org.freedesktop.portal.Desktop";
constexpr auto portalPath = "/org/freedesktop/portal/desktop";
constexpr auto settingsInterface = "org.freedesktop.portal.Settings";

// A bus that knows no services of the machine's: no real portal is started
// on it by activation.
constexpr auto busConfig = "<busconfig>\n"
                           "  <type>session</type>\n"
                           "  <listen>unix:tmpdir=/tmp</listen>\n"
                           "  <auth>EXTERNAL</auth>\n"
                           "  <policy context=\"default\">\n"
                           "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                           "    <allow eavesdrop=\"true\"/>\n"
                           "    <allow own=\"*\"/>\n"
                           "  </policy>\n"
                           "</busconfig>\n";

} // namespace

// The portal's settings interface, as far as the program uses it.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    Namespaces published;

    // NOLINTNEXTLINE(readability-identifier-naming): the portal's method, by its name on the bus
    Q_SLOT Namespaces ReadAll(const QStringList& namespaces)
    {
        Namespaces answer;
        for (const QString& name : namespaces)
            if (published.contains(name))
                answer.insert(name, published.value(name));
        return answer;
    }
};

namespace {

// A session bus of the test's own, which the program's side of the test
// uses as its session bus.
class TestBus {
public:
    void start()
    {
        QFile config(folder_.filePath(QStringLiteral("bus.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(busConfig);
        config.close();
        daemon_.start(QStringLiteral("dbus-daemon"),
            {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                QStringLiteral("--nopidfile"), QStringLiteral("--print-address")});
        QVERIFY2(daemon_.waitForStarted(), "dbus-daemon did not start");
        QTRY_VERIFY_WITH_TIMEOUT(daemon_.canReadLine(), 20000);
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        // The program's connection is the session bus, made at its first use.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    void stop()
    {
        daemon_.terminate();
        daemon_.waitForFinished();
    }

    // The portal's own connection, apart from the program's.
    [[nodiscard]] QDBusConnection connect(const QString& name) const
    {
        return QDBusConnection::connectToBus(address_, name);
    }

private:
    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
};

TestBus& testBus()
{
    static TestBus bus;
    return bus;
}

void announce(QDBusConnection& portal, const QString& nameSpace, const QString& key, const QVariant& value)
{
    QDBusMessage signal = QDBusMessage::createSignal(
        QString::fromLatin1(portalPath), QString::fromLatin1(settingsInterface), QStringLiteral("SettingChanged"));
    signal << nameSpace << key << QVariant::fromValue(QDBusVariant(value));
    QVERIFY(portal.send(signal));
}

} // namespace

class PortalSoundSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every case talks through the test's own bus daemon, a child process.
        const QString skipped = karvell::testing::childProcessSkippedUnderEmulator();
        if (!skipped.isEmpty())
            QSKIP(qPrintable(skipped));
        qDBusRegisterMetaType<Namespaces>();
        testBus().start();
    }

    void cleanupTestCase() { testBus().stop(); }

    // Read at the start, then followed as the player changes them; values of
    // another type, and other namespaces' keys of the same name, are not taken.
    // The first case, so that it meets the bus as the program does, in a
    // process that has sent or read no variant on the bus before.
    void readThenFollowed()
    {
        QDBusConnection portal = testBus().connect(QStringLiteral("portal"));
        FakePortal fake;
        fake.published.insert(QStringLiteral("org.gnome.desktop.sound"),
            {{QStringLiteral("event-sounds"), false}, {QStringLiteral("theme-name"), QStringLiteral("oxygen")},
                {QStringLiteral("input-feedback-sounds"), false}});
        fake.published.insert(QStringLiteral("org.gnome.desktop.interface"), {{QStringLiteral("theme-name"), true}});
        QVERIFY(portal.registerObject(QString::fromLatin1(portalPath), &fake, QDBusConnection::ExportAllSlots));
        QVERIFY(portal.registerService(QString::fromLatin1(portalService)));

        const PortalSoundSettings settings;
        QSignalSpy changed(&settings, &PortalSoundSettings::changed);
        QVERIFY(changed.wait());
        QCOMPARE(settings.settings().eventSounds, std::optional<bool>(false));
        QCOMPARE(settings.settings().themeName, std::optional<std::string>("oxygen"));

        announce(portal, QStringLiteral("org.gnome.desktop.sound"), QStringLiteral("event-sounds"), true);
        QVERIFY(changed.wait());
        QCOMPARE(settings.settings().eventSounds, std::optional<bool>(true));

        // Each batch ends with a change that is taken, which shows that the
        // portal's earlier ones were read too.
        const QString sound = QStringLiteral("org.gnome.desktop.sound");
        announce(portal, QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("event-sounds"), false);
        announce(portal, sound, QStringLiteral("event-sounds"), 0);
        announce(portal, sound, QStringLiteral("theme-name"), QStringLiteral("freedesktop"));
        QTRY_COMPARE(settings.settings().themeName, std::optional<std::string>("freedesktop"));
        QCOMPARE(settings.settings().eventSounds, std::optional<bool>(true));

        announce(portal, sound, QStringLiteral("theme-name"), 7);
        announce(portal, sound, QStringLiteral("event-sounds"), false);
        QTRY_COMPARE(settings.settings().eventSounds, std::optional<bool>(false));
        QCOMPARE(settings.settings().themeName, std::optional<std::string>("freedesktop"));
        portal.unregisterService(QString::fromLatin1(portalService));
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    }

    // No portal on the bus, or one without the namespace: nothing is known,
    // and the bell plays as it would without settings.
    void nothingKnownWithoutThePortalsAnswer()
    {
        {
            const PortalSoundSettings settings;
            QTest::qWait(300);
            QVERIFY(!settings.settings().eventSounds.has_value());
            QVERIFY(!settings.settings().themeName.has_value());
        }
        QDBusConnection portal = testBus().connect(QStringLiteral("empty portal"));
        FakePortal fake;
        fake.published.insert(QStringLiteral("org.freedesktop.appearance"), {{QStringLiteral("color-scheme"), 1U}});
        QVERIFY(portal.registerObject(QString::fromLatin1(portalPath), &fake, QDBusConnection::ExportAllSlots));
        QVERIFY(portal.registerService(QString::fromLatin1(portalService)));
        const PortalSoundSettings settings;
        QSignalSpy read(&settings, &PortalSoundSettings::changed);
        QVERIFY(read.wait());
        QVERIFY(!settings.settings().eventSounds.has_value());
        QVERIFY(!settings.settings().themeName.has_value());
        portal.unregisterService(QString::fromLatin1(portalService));
        QDBusConnection::disconnectFromBus(QStringLiteral("empty portal"));
    }
};

QTEST_GUILESS_MAIN(PortalSoundSettingsTest)
#include "portal_sound_settings_test.moc"
