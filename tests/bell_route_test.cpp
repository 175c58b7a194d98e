// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/bell_route.h"
#include "desktop/xsettings.h"

#include <QByteArray>
#include <QTest>

using namespace karvell;

Q_DECLARE_METATYPE(BellRoute)
Q_DECLARE_METATYPE(BellSurroundings)
Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

// xsettingsd's property, as an X server held it, for this configuration:
//   Net/ThemeName "Adwaita", Net/EnableEventSounds 0, Net/SoundThemeName "oxygen",
//   Gtk/CursorThemeSize 24, Net/DoubleClickTime 400
const QByteArray xsettingsdProperty
    = QByteArray::fromHex("000000000100000005000000"
                          "0000130047746b2f437572736f725468656d6553697a6500010000001800000000001300"
                          "4e65742f446f75626c65436c69636b54696d6500010000009001000000001500"
                          "4e65742f456e61626c654576656e74536f756e64730000000100000000000000"
                          "010012004e65742f536f756e645468656d654e616d6500000100000006000000"
                          "6f787967656e0000"
                          "01000d004e65742f5468656d654e616d650000000100000007000000416477616974610"
                          "0");

// One setting, most significant byte first, as a big-endian manager writes it.
const QByteArray bigEndianProperty = QByteArray::fromHex("0100000000000007"
                                                         "00000001"
                                                         "000000154e65742f456e61626c654576656e74536f756e6473000000"
                                                         "00000003"
                                                         "00000001");

SoundSettings parsed(const QByteArray& property)
{
    return parseSoundSettings(
        {reinterpret_cast<const std::uint8_t*>(property.constData()), static_cast<std::size_t>(property.size())});
}

} // namespace

class BellRouteTest : public QObject {
    Q_OBJECT

private slots:
    void routeFollowsWhoPlaysTheBellAndThePlayersChoice_data()
    {
        QTest::addColumn<BellSurroundings>("surroundings");
        QTest::addColumn<BellRoute>("route");
        const std::optional<bool> unsaid;
        const std::optional<bool> off(false);
        const auto row = [](const char* name, bool xDisplay, bool desktopPlaysBell, bool compositorBell,
                             std::optional<bool> eventSounds, BellRoute route) {
            QTest::newRow(name) << BellSurroundings{.xDisplay = xDisplay,
                .desktopPlaysBell = desktopPlaysBell,
                .compositorBell = compositorBell,
                .eventSounds = eventSounds}
                                << route;
        };
        row("X, the desktop plays the bell", true, true, false, unsaid, BellRoute::ServerBell);
        row("X, the desktop plays it, sounds off", true, true, false, off, BellRoute::ServerBell);
        row("X, nobody plays the bell", true, false, false, unsaid, BellRoute::ThemeSound);
        row("X, nobody plays it, sounds on", true, false, false, std::optional(true), BellRoute::ThemeSound);
        row("X, nobody plays it, sounds off", true, false, false, off, BellRoute::ServerBell);
        row("Wayland", false, false, false, unsaid, BellRoute::ThemeSound);
        row("Wayland, sounds off", false, false, false, off, BellRoute::Silent);
        row("Wayland, the compositor's bell", false, false, true, unsaid, BellRoute::CompositorBell);
        row("Wayland, the compositor's bell, sounds off", false, false, true, off, BellRoute::CompositorBell);
    }

    void routeFollowsWhoPlaysTheBellAndThePlayersChoice()
    {
        QFETCH(BellSurroundings, surroundings);
        QFETCH(BellRoute, route);
        QCOMPARE(chooseBellRoute(surroundings), route);
    }

    void soundSettingsAreReadFromAManagersProperty_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<std::optional<bool>>("eventSounds");
        QTest::addColumn<QString>("themeName");
        QTest::newRow("xsettingsd's") << xsettingsdProperty << std::optional(false) << QStringLiteral("oxygen");
        QTest::newRow("big-endian") << bigEndianProperty << std::optional(true) << QString();
        QTest::newRow("empty") << QByteArray() << std::optional<bool>() << QString();
        QByteArray overcounted = bigEndianProperty;
        overcounted[11] = '\x09';
        QTest::newRow("more settings counted than held") << overcounted << std::optional(true) << QString();
        QByteArray unknownType = xsettingsdProperty;
        unknownType[12] = '\x07';
        QTest::newRow("a type no manager writes") << unknownType << std::optional<bool>() << QString();
    }

    void soundSettingsAreReadFromAManagersProperty()
    {
        QFETCH(QByteArray, property);
        QFETCH(std::optional<bool>, eventSounds);
        QFETCH(QString, themeName);
        const SoundSettings settings = parsed(property);
        QCOMPARE(settings.eventSounds, eventSounds);
        QCOMPARE(QString::fromStdString(settings.themeName.value_or(std::string())), themeName);
    }

    // A property cut anywhere gives what it holds whole before the cut, and
    // nothing read past its end (the sanitizer build checks the reads).
    void aCutPropertyYieldsOnlyWholeSettings()
    {
        for (qsizetype length = 0; length < xsettingsdProperty.size(); ++length) {
            const SoundSettings settings = parsed(xsettingsdProperty.left(length));
            const qsizetype themeEnds = xsettingsdProperty.indexOf("oxygen") + 8;
            QCOMPARE(settings.themeName.has_value(), length >= themeEnds);
            if (settings.eventSounds)
                QCOMPARE(*settings.eventSounds, false);
        }
    }
};

QTEST_GUILESS_MAIN(BellRouteTest)
#include "bell_route_test.moc"
