// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "app/platform_choice.h"

#include <QTest>

#include <optional>
#include <string>
#include <vector>

using karvell::preferredPlatform;
using karvell::SessionEnvironment;

// Each row describes a session and a command line as plain text, which the test passes to
// preferredPlatform, so the displays of the machine running the test play no part in the result.
class PlatformChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void theXDisplayIsPreferredAndTheUsersChoiceWins_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected"); // empty: the toolkit's own choice

        QTest::newRow("X11") << ":0"
                             << ""
                             << "" << QStringList() << "xcb";
        // With both displays present the X one wins, so the Wayland display matters only where
        // there is no X display.
        QTest::newRow("Wayland with Xwayland") << ":0"
                                               << "wayland-0"
                                               << "" << QStringList() << "xcb";
        QTest::newRow("Wayland only") << ""
                                      << "wayland-0"
                                      << "" << QStringList() << "wayland";
        QTest::newRow("no display at all") << ""
                                           << ""
                                           << "" << QStringList() << "";
        // An empty result leaves the matter to the toolkit, which reads this variable itself.
        // Without the choice, this row would equal the one above that expects xcb.
        QTest::newRow("QT_QPA_PLATFORM chosen") << ":0"
                                                << "wayland-0"
                                                << "wayland" << QStringList() << "";
        // The toolkit takes the option from the command line too, with one dash or, as in the next
        // row, two.
        QTest::newRow("-platform chosen") << ":0"
                                          << "wayland-0"
                                          << "" << QStringList{"-platform", "wayland"} << "";
        QTest::newRow("--platform chosen") << ":0"
                                           << ""
                                           << "" << QStringList{"--platform", "offscreen"} << "";
        // The display variable is empty here, so only the argument can lead to xcb; without it
        // this is the "Wayland only" row.
        QTest::newRow("-display names an X display") << ""
                                                     << "wayland-0"
                                                     << "" << QStringList{"-display", ":1"} << "xcb";
        // An option that names neither a platform nor a display changes nothing, and neither does
        // its value.
        QTest::newRow("other arguments") << ""
                                         << "wayland-0"
                                         << "" << QStringList{"-style", "fusion"} << "wayland";
    }
    void theXDisplayIsPreferredAndTheUsersChoiceWins()
    {
        QFETCH(QString, display);
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, chosen);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);

        // Named strings keep the text alive until the call returns, even if the environment only
        // refers to it.
        const std::string displayText = display.toStdString();
        const std::string waylandText = waylandDisplay.toStdString();
        const std::string chosenText = chosen.toStdString();
        // As in main, the first entry is the program's name and the options follow it.
        std::vector<std::string> argumentTexts{"karvell"};
        for (const QString& argument : arguments)
            argumentTexts.push_back(argument.toStdString());
        // These pointers lead into the strings of argumentTexts, so that vector must be complete
        // first: growing it later would move the strings and leave the pointers dangling.
        std::vector<char*> argv;
        argv.reserve(argumentTexts.size());
        for (std::string& text : argumentTexts)
            argv.push_back(text.data());

        const std::optional<std::string> platform = preferredPlatform(
            SessionEnvironment{.display = displayText, .waylandDisplay = waylandText, .chosenPlatform = chosenText},
            argv);
        // No preference compares as the empty string, which is how the table writes it.
        QCOMPARE(QString::fromStdString(platform.value_or("")), expected);
    }
};

// Runs without an application object, so that the toolkit need not choose a platform for the test
// itself.
QTEST_APPLESS_MAIN(PlatformChoiceTest)
#include "platform_choice_test.moc"
