// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "support/build_rows.h"
#include "support/ink_bounds.h"
#include "support/running_form.h"
#include "window/accessibility.h"
#include "window/announcement.h"
#include "window/qt_values.h"
#include "window/spoken_outcome.h"

#include <QAccessible>
#include <QApplication>

#include <string_view>

using namespace karvell;
using karvell::testing::addBuildColumn;
using karvell::testing::addBuildRows;
using karvell::testing::Build;
using karvell::testing::builds;
using karvell::testing::inkBounds;
using karvell::testing::RunningForm;

Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

QAccessibleInterface* readerView(QWidget& widget)
{
    return QAccessible::queryAccessibleInterface(&widget);
}

// The text a screen reader reads out of a control that holds text, or nothing.
QString textOf(QAccessibleInterface* control)
{
    QAccessibleTextInterface* text = control->textInterface();
    return text == nullptr ? QString() : text->text(0, text->characterCount());
}

// The controls a screen reader finds in the window, in the order it walks them.
QStringList childrenRead(Form& form)
{
    QAccessibleInterface* window = readerView(form);
    QStringList names;
    for (int index = 0; index < window->childCount(); ++index)
        names << window->child(index)->object()->objectName();
    return names;
}

// Every child the window lists names the window as its parent and is found
// again at the same index, as a screen reader walking up and down expects.
bool treeIsConsistent(Form& form)
{
    QAccessibleInterface* window = readerView(form);
    for (int index = 0; index < window->childCount(); ++index) {
        QAccessibleInterface* child = window->child(index);
        if (child == nullptr || child->parent() != window || window->indexOfChild(child) != index)
            return false;
    }
    return window->child(window->childCount()) == nullptr;
}

// The caption that the layout gives the named control.
QString captionIn(const Layout& layout, std::string_view name)
{
    for (const ControlRecord& control : layout.controls)
        if (control.name == name)
            return toQString(control.caption);
    return {};
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Each program makes its controls readable where it starts; this test
    // starts no program, so it does so itself.
    void initTestCase() { installAccessibility(); }

    void eachPartReadsAsItsRoleNameAndText_data()
    {
        addBuildColumn();
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("readName");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("text");
        for (const Build& build : builds()) {
            const Layout* layout = build.layout;
            // The title and the credit line read as whatever caption the layout gives them.
            const QString title = captionIn(*layout, "Label4");
            const QString credit = captionIn(*layout, "Label5");
            const auto row = [&](const char* part) -> QTestData& { return QTest::addRow("%s %s", build.name, part); };
            // clang-format off
            row("window")  << layout << "Form1"    << QAccessible::Window     << "Form1"       << ""                      << "";
            row("START")   << layout << "Command1" << QAccessible::PushButton << "START"       << "Spins the three reels" << "";
            row("FINE")    << layout << "Command2" << QAccessible::PushButton << "FINE"        << "Ends the game"         << "";
            row("left")    << layout << "Label1"   << QAccessible::StaticText << "Left reel"   << ""                      << "";
            row("middle")  << layout << "Label2"   << QAccessible::StaticText << "Middle reel" << ""                      << "";
            row("right")   << layout << "Label3"   << QAccessible::StaticText << "Right reel"  << ""                      << "";
            row("title")   << layout << "Label4"   << QAccessible::StaticText << title         << ""                      << title;
            row("credit")  << layout << "Label5"   << QAccessible::StaticText << credit        << ""                      << credit;
            row("picture") << layout << "Image1"   << QAccessible::Graphic    << "Gold coins"  << "A pile of gold coins"  << "";
            // clang-format on
        }
    }
    void eachPartReadsAsItsRoleNameAndText()
    {
        QFETCH(const Layout*, layout);
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, readName);
        QFETCH(QString, description);
        QFETCH(QString, text);

        RunningForm running(*layout);
        QWidget& part = name == QStringLiteral("Form1") ? running.form : running.form.control(name.toStdString());
        QAccessibleInterface* reader = readerView(part);
        QVERIFY(reader != nullptr && reader->isValid());
        QCOMPARE(reader->role(), role);
        QCOMPARE(reader->text(QAccessible::Name), readName);
        QCOMPARE(reader->text(QAccessible::Description), description);
        QCOMPARE(textOf(reader), text);
        // Only static text offers its text for reading; an image is described instead.
        QCOMPARE(reader->textInterface() != nullptr, role == QAccessible::StaticText);
        QAccessibleImageInterface* image = reader->imageInterface();
        QCOMPARE(image != nullptr, role == QAccessible::Graphic);
        if (image != nullptr) {
            QCOMPARE(image->imageDescription(), description);
            QCOMPARE(image->imageSize(), part.size());
        }
    }

    void reelsReadTheirDigitsAfterEachSpin_data() { addBuildRows(); }
    void reelsReadTheirDigitsAfterEachSpin()
    {
        QFETCH(const Layout*, layout);
        RunningForm running(*layout, {4, 7, 2, 9, 0, 5});
        const std::array<const char*, 3> reels{"Label1", "Label2", "Label3"};
        const std::array<const char*, 3> names{"Left reel", "Middle reel", "Right reel"};
        const std::array<QStringList, 2> afterSpin{{{"4", "7", "2"}, {"9", "0", "5"}}};
        for (const QStringList& digits : afterSpin) {
            running.clickStart();
            for (std::size_t reel = 0; reel < reels.size(); ++reel) {
                QAccessibleInterface* reader = readerView(running.form.control(reels[reel]));
                QCOMPARE(reader->text(QAccessible::Name), QString(names[reel]));
                QCOMPARE(textOf(reader), digits[static_cast<qsizetype>(reel)]);
                QCOMPARE(reader->text(QAccessible::Value), digits[static_cast<qsizetype>(reel)]);
            }
        }
    }

    // The words are those of the window: the reels left to right, then the
    // picture's name while it shows.
    void eachSpinIsSaidAsTheWindowShowsIt_data() { addBuildRows(); }
    void eachSpinIsSaidAsTheWindowShowsIt()
    {
        QFETCH(const Layout*, layout);
        RunningForm running(*layout, {7, 2, 4, 6, 4, 6, 0, 0, 7});
        for (const char* said : {"7, 2, 4, Gold coins", "6, 4, 6", "0, 0, 7, Gold coins"}) {
            running.clickStart();
            QCOMPARE(spokenOutcome(running.form), QString(said));
        }
    }

    // A screen reader reads a line's words when it comes to the line's event,
    // which may be several lines late: the last lines keep their own words.
    // Only the newest shows in the tree, and nothing in the window.
    void eachLineIsSaidInANotificationOfItsOwn()
    {
        RunningForm running(*builds()[0].layout);
        QVERIFY(running.waitUntilActive());
        QWidget* focused = QApplication::focusWidget();
        const QStringList controls = childrenRead(running.form);
        const QList<QWidget*> widgets = running.form.findChildren<QWidget*>();
        QAccessibleInterface* window = readerView(running.form);
        Announcement announcement(running.form);
        QStringList said;
        for (int line = 1; line <= 20; ++line) {
            said << QStringLiteral("line %1").arg(line);
            announcement.say(said.back());
            QCOMPARE(childrenRead(running.form), controls + QStringList{""});
            QAccessibleInterface* notification = window->child(window->childCount() - 1);
            QCOMPARE(notification->role(), QAccessible::Notification);
            QCOMPARE(notification->text(QAccessible::Name), said.back());
            QVERIFY(!notification->state().invisible);
            QVERIFY(notification->rect().isEmpty());
            QVERIFY(treeIsConsistent(running.form));
        }

        QStringList kept;
        QStringList shown;
        for (const SpokenLine* line : running.form.findChildren<SpokenLine*>()) {
            kept << line->line();
            if (line->isShown())
                shown << line->line();
        }
        QCOMPARE(kept, said.mid(4));
        QCOMPARE(shown, QStringList{"line 20"});
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(running.form.findChildren<QWidget*>(), widgets);
    }

    // A screen reader's review finds each character where it is painted.
    void eachCharacterStandsWhereItIsPainted_data() { addBuildRows("name", {"Label1", "Label2", "Label3", "Label4"}); }
    void eachCharacterStandsWhereItIsPainted()
    {
        QFETCH(const Layout*, layout);
        QFETCH(QString, name);
        RunningForm running(*layout, {8, 8, 8});
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        running.clickStart();
        QWidget& label = running.form.control(name.toStdString());
        QAccessibleTextInterface* text = readerView(label)->textInterface();
        const QImage painted = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb ground = painted.pixel(label.contentsRect().topLeft() + QPoint(1, 1));
        const QRect allInk = inkBounds(painted, label.contentsRect(), ground);
        QRect boxes;
        for (int offset = 0; offset < text->characterCount(); ++offset) {
            const QRect box(
                label.mapFromGlobal(text->characterRect(offset).topLeft()), text->characterRect(offset).size());
            QVERIFY2(!box.isEmpty(), qPrintable(QString::number(offset)));
            QVERIFY(label.rect().contains(box));
            const QRect ink = inkBounds(painted, box, ground);
            QVERIFY2(!ink.isNull(), qPrintable(QString::number(offset)));
            QCOMPARE(text->offsetAtPoint(label.mapToGlobal(box.center())), offset);
            boxes |= box;
        }
        QVERIFY(text->characterRect(text->characterCount()).isEmpty());
        // Together the boxes hold all the caption's ink.
        const QString inkPlace = QStringLiteral("ink %1,%2 %3x%4")
                                     .arg(allInk.x())
                                     .arg(allInk.y())
                                     .arg(allInk.width())
                                     .arg(allInk.height());
        QVERIFY2(boxes.contains(allInk), qPrintable(inkPlace));
    }

    void winPictureIsInTheTreeOnlyWhileShown_data()
    {
        addBuildColumn();
        QTest::addColumn<bool>("shownAtStart");
        for (const Build& build : builds())
            QTest::newRow(build.name) << build.layout << build.expected.coinsShown;
    }
    void winPictureIsInTheTreeOnlyWhileShown()
    {
        QFETCH(const Layout*, layout);
        QFETCH(bool, shownAtStart);
        RunningForm running(*layout, {7, 0, 0, 1, 2, 3, 0, 0, 7});
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        QWidget& picture = running.form.control("Image1");
        QAccessibleInterface* window = readerView(running.form);
        const QPoint pictureCentre = running.form.mapToGlobal(picture.geometry().center());
        const QStringList everyControl{
            "Command2", "Command1", "Label4", "Image1", "Label3", "Label2", "Label1", "Label5"};
        QStringList withoutPicture = everyControl;
        withoutPicture.removeAll(QStringLiteral("Image1"));

        const auto check = [&](bool shown) {
            QCOMPARE(running.pictureShown(), shown);
            QCOMPARE(childrenRead(running.form), shown ? everyControl : withoutPicture);
            QVERIFY(treeIsConsistent(running.form));
            QCOMPARE(window->indexOfChild(readerView(picture)) >= 0, shown);
            QAccessibleInterface* pointedAt = window->childAt(pictureCentre.x(), pictureCentre.y());
            QCOMPARE(pointedAt != nullptr && pointedAt->object() == &picture, shown);
        };
        check(shownAtStart);
        for (const bool won : {true, false, true}) {
            running.clickStart();
            check(won);
        }
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
