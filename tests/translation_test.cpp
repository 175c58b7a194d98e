// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

// The game in other languages: every text it says goes through translation,
// and the user's languages are followed in their order of preference. A
// pseudo-language, each English text in brackets, shows the first: a text
// that a screen reader hears from the window, or that a failed start prints,
// must come back bracketed or be one of the window's own captions, which stay
// as they are in every language.

#include "app/start_failure.h"
#include "desktop/translations.h"
#include "support/build_rows.h"
#include "support/running_form.h"
#include "support/user_mode_emulator.h"
#include "window/accessibility.h"
#include "window/qt_values.h"
#include "window/spoken_outcome.h"

#include <QAccessible>
#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <string_view>

using namespace karvell;
using namespace karvell::testing;

namespace {

// The child that says a text in the languages of its environment.
constexpr std::string_view sayFlag = "--say-left-reel";

// Looks at the two ends alone, so a text put together from bracketed parts passes when the whole
// is bracketed as well.
bool isPseudo(const QString& text)
{
    return text.startsWith(u'⟦') && text.endsWith(u'⟧');
}

// The captions of the window and its controls, and the digits the reels show.
QSet<QString> fixedTexts(const Layout& layout)
{
    QSet<QString> texts{toQString(layout.window.caption)};
    // Controls without a caption add nothing, so an empty text does not become an allowed one.
    for (const ControlRecord& record : layout.controls)
        if (!record.caption.empty())
            texts << toQString(record.caption);
    for (int digit = 0; digit <= 9; ++digit)
        texts << QString::number(digit);
    return texts;
}

// Every name and description that a screen reader meets in the window.
QStringList heardTexts(QAccessibleInterface* interface)
{
    // Collects the texts of the object itself and then, by recursion, those of its children in
    // order. The interface passed in must not be null; a child that is null is passed over.
    QStringList texts;
    for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description})
        if (const QString text = interface->text(kind); !text.isEmpty())
            texts << text;
    for (int index = 0; index < interface->childCount(); ++index)
        if (QAccessibleInterface* child = interface->child(index))
            texts << heardTexts(child);
    return texts;
}

// The resource path of a language's catalogue: "pt_BR" gives ":/i18n/karvell_pt_BR.qm".
QString catalogue(const char* language)
{
    return QStringLiteral(":/i18n/karvell_%1.qm").arg(QLatin1StringView(language));
}

// Loads the catalogue into this very process in place of those loaded before. It stays loaded
// after the call, until init() brings the pseudo-language back for the next row.
QString leftReelIn(const QString& catalogueFile)
{
    loadTranslationFiles({catalogueFile});
    return translated("Controls", "Left reel");
}

} // namespace

// The loaded catalogues are state shared by the whole process. QtTest calls init() before each
// test function and each data row, so a test may load other catalogues without putting the
// pseudo-language back.
class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void init() { loadTranslationFiles({QStringLiteral(KARVELL_PSEUDO_CATALOGUE)}); }
    void cleanupTestCase() { loadTranslationFiles({}); }

    void everyTextTheWindowSaysIsTranslated_data() { addBuildRows(); }
    void everyTextTheWindowSaysIsTranslated()
    {
        QFETCH(const Layout*, layout);
        // A win: the coins show, and are said.
        RunningForm running(*layout, {7, 1, 2});
        running.clickStart();
        QVERIFY(running.pictureShown());
        const QSet<QString> fixed = fixedTexts(*layout);
        // Gathered after the winning spin, so that texts which appear with the coins are checked
        // too.
        const QStringList heard = heardTexts(QAccessible::queryAccessibleInterface(&running.form));
        for (const QString& text : heard)
            QVERIFY2(isPseudo(text) || fixed.contains(text), qPrintable(QStringLiteral("untranslated: ") + text));
        // The records' names and descriptions, at the least, are heard.
        const auto marked = std::ranges::count_if(layout->controls, [](const ControlRecord& record) {
            // A control with both a name and a description counts twice, once in each sum, as
            // heardTexts lists both.
            return !record.accessibleName.empty();
        }) + std::ranges::count_if(layout->controls, [](const ControlRecord& record) {
            return !record.accessibleDescription.empty();
        });
        // Without this, a window that told the screen reader nothing would pass the loop above.
        // Bracketed texts alone are counted, so captions and digits cannot make up the number.
        QVERIFY(std::ranges::count_if(heard, isPseudo) >= marked);
        const QString said = spokenOutcome(running.form);
        // The reels and the picture are each translated, and so is the pattern that joins them,
        // hence the outer pair of brackets.
        QCOMPARE(said, QStringLiteral("⟦⟦7, 1, 2⟧, ⟦Gold coins⟧⟧"));
    }

    void everyFailedStartIsTold_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("named");
        const std::string noX = "qt.qpa.xcb: could not connect to display :9";
        const std::string noWayland = "Failed to create wl_display (No such file or directory)";
        const std::string noPlatform = R"(Could not find the Qt platform plugin "vnc" in "")";
        // Explains one message as if it were all the toolkit had said. Where explainFailedStart
        // has no explanation, the fallback text has no brackets and the row fails.
        const auto line = [](StartRequest request, const std::string& message) {
            return QString::fromStdString(explainFailedStart(request, std::span(&message, 1)).value_or(""));
        };
        QTest::newRow("-display") << line({.displayOption = ":9"}, noX) << ":9";
        // The toolkit's message names :9 while the session has :7, so the display in the
        // explanation must come from the request.
        QTest::newRow("DISPLAY") << line({.session = {.display = ":7"}}, noX) << ":7";
        QTest::newRow("no display") << line({}, noX) << "";
        QTest::newRow("only Wayland") << line({.session = {.waylandDisplay = "wayland-0"}}, noX) << "";
        QTest::newRow("no WAYLAND_DISPLAY") << line({}, noWayland) << "";
        QTest::newRow("WAYLAND_DISPLAY") << line({.session = {.waylandDisplay = "wayland-3"}}, noWayland)
                                         << "wayland-3";
        // The explanation must name both the platform and the option that chose it.
        QTest::newRow("platform") << line({.platformOption = "vnc"}, noPlatform) << "\"vnc\" (named by -platform)";
        // This line and the next come from functions of their own, as no message of the toolkit is
        // explained there.
        QTest::newRow("no font") << QString::fromStdString(noFontLine()) << "";
        QTest::newRow("silent bus") << QString::fromStdString(silentBusLine("unix:path=/run/bus"))
                                    << "unix:path=/run/bus";
    }
    void everyFailedStartIsTold()
    {
        QFETCH(QString, line);
        QFETCH(QString, named);
        QVERIFY2(isPseudo(line), qPrintable(line));
        QVERIFY2(line.contains(named), qPrintable(line));
    }

    // A language's catalogue may lack a text: the next language the user
    // prefers gives it, or else the English of the sources.
    void anUntranslatedTextFallsBackInOrder()
    {
        const QString partial = QStringLiteral(KARVELL_PARTIAL_CATALOGUE);
        // The order of the list is the order of preference. The partial catalogue has "Left reel"
        // and lacks "Right reel", so the two texts come from different files.
        loadTranslationFiles({partial, QStringLiteral(KARVELL_PSEUDO_CATALOGUE)});
        QCOMPARE(translated("Controls", "Left reel"), QStringLiteral("LINKS"));
        QCOMPARE(translated("Controls", "Right reel"), QStringLiteral("⟦Right reel⟧"));
        // With the second catalogue gone, the same text falls back to the English of the source.
        loadTranslationFiles({partial});
        QCOMPARE(translated("Controls", "Right reel"), QStringLiteral("Right reel"));
    }

    void theUsersLanguagesAreFollowed_data()
    {
        QTest::addColumn<QStringList>("environment");
        // An empty path stands for English, which has no catalogue to load in these rows.
        QTest::addColumn<QString>("catalogueFile");
        QTest::newRow("German locale") << QStringList{"LANG=de_DE.UTF-8"} << catalogue("de");
        // There is no need for a catalogue of the country: de_AT is served by the one for de.
        QTest::newRow("Austrian German") << QStringList{"LANG=de_AT.UTF-8"} << catalogue("de");
        QTest::newRow("Brazilian Portuguese") << QStringList{"LANG=pt_BR.UTF-8"} << catalogue("pt_BR");
        QTest::newRow("Japanese") << QStringList{"LANG=ja_JP.UTF-8"} << catalogue("ja");
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=pl_PL.UTF-8"} << catalogue("pl");
        QTest::newRow("LANGUAGE's first") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=fr:de"} << catalogue("fr");
        // No catalogue exists for tlh, so the next in the list, Italian, is taken before German.
        // The row also shows that LANGUAGE works with no LANG set.
        QTest::newRow("LANGUAGE past an unknown one") << QStringList{"LANGUAGE=tlh:it:de"} << catalogue("it");
        // English ends the search although it has no catalogue of its own; German, later in the
        // list and in LANG, must not be taken.
        QTest::newRow("LANGUAGE's English first") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"} << QString();
        QTest::newRow("C") << QStringList{"LANG=C.UTF-8"} << QString();
        QTest::newRow("a language with no catalogue") << QStringList{"LANG=fi_FI.UTF-8"} << QString();
    }
    void theUsersLanguagesAreFollowed()
    {
        const QString skipped = childProcessSkippedUnderEmulator();
        if (!skipped.isEmpty())
            QSKIP(qPrintable(skipped));
        QFETCH(QStringList, environment);
        QFETCH(QString, catalogueFile);
        // The expected word is read from the catalogue itself, so a reworded translation does not
        // break the test.
        const QString wanted = catalogueFile.isEmpty() ? QStringLiteral("Left reel") : leftReelIn(catalogueFile);
        // A catalogue that is missing or does not load would give the English text here, and a
        // child that found none either would then seem right.
        QVERIFY(catalogueFile.isEmpty() || wanted != QStringLiteral("Left reel"));
        QProcess child;
        QStringList childEnvironment;
        // The tester's own locale settings must not reach the child: an inherited LC_ALL, for one,
        // would override the row's LANG. Other variables are kept.
        for (const QString& variable : QProcess::systemEnvironment())
            if (!QRegularExpression(QStringLiteral("^(LANG|LANGUAGE|LC_[A-Z]+)=")).match(variable).hasMatch())
                childEnvironment << variable;
        child.setEnvironment(childEnvironment + environment);
        // The child is this same test program, which main() turns into a speaker of one text when
        // it gets the flag.
        child.start(QCoreApplication::applicationFilePath(), {QString::fromUtf8(sayFlag.data(), sayFlag.size())});
        QVERIFY(child.waitForFinished());
        // Trimming takes off the line end that std::puts adds.
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), wanted);
    }
};

int main(int argc, char* argv[])
{
    // Handled before the QApplication is made, so the child needs no display. The test runner's
    // own arguments do not match the flag and go on to qExec.
    if (argc == 2 && argv[1] == sayFlag) {
        loadTranslations();
        std::puts(translated("Controls", "Left reel").toUtf8().constData());
        return 0;
    }
    QApplication application(argc, argv);
    // Done before the tests run, so that the forms they build are already seen through the
    // program's own accessibility.
    installAccessibility();
    TranslationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "translation_test.moc"
