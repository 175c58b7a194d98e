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
#include <utility>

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

// What screen readers are told while it lives, recorded in place of the
// platform's bridge: the controls that join and leave the window's children,
// and the lines said. The toolkit hands its own events to the recorder too,
// and may ask for reader views for them while the window is being built, as
// it does with a screen reader running.
class ToldToReaders {
public:
    ToldToReaders()
        : previous_(QAccessible::installUpdateHandler(record))
    {
        told().clear();
    }
    ~ToldToReaders() { QAccessible::installUpdateHandler(previous_); }
    ToldToReaders(const ToldToReaders&) = delete;
    ToldToReaders& operator=(const ToldToReaders&) = delete;

    // What was told since the last call, one line a telling.
    QStringList take() { return std::exchange(told(), {}); }

    // Whether the toolkit hands its events to the recorder here: before 6.8
    // it kept them back on a platform with no screen reader's bridge, such as
    // the offscreen one.
    bool hearsTheToolkit()
    {
        QWidget probe;
        QAccessibleEvent created(&probe, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
        return !take().isEmpty();
    }

private:
    static QStringList& told()
    {
        static QStringList lines;
        return lines;
    }

    static void record(QAccessibleEvent* event)
    {
        QObject* object = event->object();
        // A line's words come and go with their line.
        if (qobject_cast<SpokenText*>(object) != nullptr)
            return;
        switch (event->type()) {
        case QAccessible::ObjectCreated:
            if (const auto* line = qobject_cast<SpokenLine*>(object))
                told() << QStringLiteral("said ") + line->line();
            else
                told() << object->objectName() + QStringLiteral(" joined");
            break;
        case QAccessible::ObjectDestroyed:
            if (qobject_cast<SpokenLine*>(object) == nullptr)
                told() << object->objectName() + QStringLiteral(" left");
            break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        case QAccessible::Announcement:
            told() << QStringLiteral("said ") + static_cast<QAccessibleAnnouncementEvent*>(event)->message();
            break;
#endif
        default:
            break;
        }
    }

    QAccessible::UpdateHandler previous_;
};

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

    // Each line is told to screen readers as it is said, and nothing shows in
    // the window or takes the focus.
    void eachLineIsToldAsItIsSaid()
    {
        RunningForm running(*builds()[0].layout);
        QVERIFY(running.waitUntilActive());
        QWidget* focused = QApplication::focusWidget();
        const QList<QWidget*> widgets = running.form.findChildren<QWidget*>();
        ToldToReaders told;
        if (!told.hearsTheToolkit())
            QSKIP("The toolkit tells no recorder here");
        Announcement announcement(running.form);
        QStringList said;
        for (int line = 1; line <= 20; ++line) {
            said << QStringLiteral("line %1").arg(line);
            announcement.say(said.back());
            QCOMPARE(told.take(), QStringList{QStringLiteral("said ") + said.back()});
        }
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(running.form.findChildren<QWidget*>(), widgets);
    }

    // Before the toolkit had announcements of its own (6.8), each line is a
    // notification in the window's tree. A screen reader reads a line's words
    // when it comes to the line's event, which may be several lines late: the
    // last lines keep their own words. Only the newest shows in the tree.
    void eachLineIsSaidInANotificationOfItsOwn()
    {
        if (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))
            QSKIP("The toolkit announces the lines itself");
        RunningForm running(*builds()[0].layout);
        QVERIFY(running.waitUntilActive());
        const QStringList controls = childrenRead(running.form);
        QAccessibleInterface* window = readerView(running.form);
        Announcement announcement(running.form);
        QStringList said;
        for (int line = 1; line <= 20; ++line) {
            said << QStringLiteral("line %1").arg(line);
            announcement.say(said.back());
            QCOMPARE(childrenRead(running.form), controls + QStringList{""});
            QAccessibleInterface* notification = window->child(window->childCount() - 1);
            QCOMPARE(notification->role(), QAccessible::Notification);
            // Its words are in its one label, as screen readers braille them,
            // and not in its name too, which they would say again.
            QVERIFY(notification->text(QAccessible::Name).isEmpty());
            QCOMPARE(notification->childCount(), 1);
            QAccessibleInterface* words = notification->child(0);
            QCOMPARE(words->role(), QAccessible::StaticText);
            QCOMPARE(words->text(QAccessible::Name), said.back());
            QCOMPARE(words->parent()->object(), notification->object());
            QCOMPARE(notification->indexOfChild(words), 0);
            QVERIFY(!notification->state().invisible && !words->state().invisible);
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

        // The picture as the window lists it, while it shows.
        const auto listedPicture = [&]() -> QAccessibleInterface* {
            for (int index = 0; index < window->childCount(); ++index)
                if (window->child(index)->object()->objectName() == picture.objectName())
                    return window->child(index);
            return nullptr;
        };
        // Each showing of the picture that a reader has met, by its id.
        QList<QAccessible::Id> showingsMet;

        const auto check = [&](bool shown) {
            QCOMPARE(running.pictureShown(), shown);
            QCOMPARE(childrenRead(running.form), shown ? everyControl : withoutPicture);
            QVERIFY(treeIsConsistent(running.form));
            QAccessibleInterface* listed = listedPicture();
            QAccessibleInterface* pointedAt = window->childAt(pictureCentre.x(), pictureCentre.y());
            QCOMPARE(pointedAt != nullptr && pointedAt == listed, shown);
            if (shown) {
                QCOMPARE(listed->role(), QAccessible::Graphic);
                QVERIFY(!listed->state().invisible);
                QCOMPARE(listed->rect(), QRect(running.form.mapToGlobal(picture.pos()), picture.size()));
                QVERIFY(listed->imageInterface() != nullptr);
                // A picture that comes back is a new object to a reader, which
                // would otherwise go on taking it for hidden.
                QVERIFY(!showingsMet.contains(QAccessible::uniqueId(listed)));
                showingsMet << QAccessible::uniqueId(listed);
            }
            // Showings that are over still answer a reader that asks, as
            // hidden; but for the picture's own view, which stands for it until
            // it is first hidden, and reads as the picture does.
            const QAccessible::Id own = QAccessible::uniqueId(readerView(picture));
            for (const QAccessible::Id id : showingsMet) {
                QAccessibleInterface* met = QAccessible::accessibleInterface(id);
                QVERIFY(met != nullptr && met->isValid());
                if (id != own)
                    QCOMPARE(met->state().invisible, !(shown && id == showingsMet.back()));
            }
        };
        check(shownAtStart);
        for (const bool won : {true, false, true}) {
            running.clickStart();
            check(won);
        }
    }

    // A screen reader keeps its own copy of the window's children, so the
    // picture's coming and going is told to it: also where the toolkit made
    // the window's reader view before its controls, as it may when a screen
    // reader already runs as the window opens.
    void pictureComingAndGoingIsTold_data() { addBuildRows(); }
    void pictureComingAndGoingIsTold()
    {
        QFETCH(const Layout*, layout);
        ToldToReaders told;
        if (!told.hearsTheToolkit())
            QSKIP("The toolkit tells no recorder here");
        RunningForm running(*layout, {1, 2, 3, 7, 0, 0, 4, 5, 6});
        const bool shownAtStart = running.pictureShown();
        // A running reader has read the window by now, if the toolkit had not
        // made its reader view already.
        readerView(running.form);
        told.take();
        // The offscreen platform runs no screen reader, so a spin says nothing.
        running.clickStart();
        QCOMPARE(told.take(), shownAtStart ? QStringList{"Image1 left"} : QStringList{});
        running.clickStart();
        QCOMPARE(told.take(), QStringList{"Image1 joined"});
        running.clickStart();
        QCOMPARE(told.take(), QStringList{"Image1 left"});
        // The buttons, never hidden, stand for themselves: a reader finds the
        // focused one among the window's children.
        QAccessibleInterface* window = readerView(running.form);
        for (const std::string_view button : {names::startButton, names::fineButton})
            QVERIFY(window->indexOfChild(readerView(running.form.control(button))) >= 0);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
