// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "support/build_rows.h"
#include "support/expected_windows.h"
#include "support/ink_bounds.h"
#include "support/running_form.h"
#include "window/control_builder.h"
#include "window/layouts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLinearGradient>
#include <QPalette>
#include <QTimer>

#include <stdexcept>

using namespace karvell;
using karvell::testing::addBuildColumn;
using karvell::testing::addBuildRows;
using karvell::testing::build;
using karvell::testing::Build;
using karvell::testing::buildOf;
using karvell::testing::inkBounds;
using karvell::testing::karvellGrey;
using karvell::testing::postClick;
using karvell::testing::RunningForm;

namespace {

// Runs the event loop until the program ends, after `action` has run inside it.
int exitStatusAfter(const std::function<void()>& action)
{
    // A zero timer fires once exec() is running. An action called directly, before the loop, could
    // ask to quit with no loop there to end.
    QTimer::singleShot(0, action);
    // If the action fails to end the program, this ends the loop after five seconds with a status
    // no test expects, so the test fails instead of hanging.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    return QCoreApplication::exec();
}

// Text starts at the left of its box; a letter cut off by the box would reach
// its right, top or bottom edge.
bool uncut(const QRect& ink, const QRect& box)
{
    // For a box 25 wide and 33 high at 0,0 the ink must stay within columns 0 to 23 and rows 1 to
    // 31: it may touch the left edge but not the last column, 24, or the rows 0 and 32.
    return box.adjusted(0, 1, -1, -1).contains(ink);
}

} // namespace

// Most tests here build a real window from a stored layout, drive it with clicks and keys, and
// read the widgets back. In both layouts Command1 is START, Command2 is FINE, Label1 to Label3 are
// the reels from left to right, Label4 is the title, Label5 the credit line and Image1 the picture
// of a win. A slot ending in _data supplies the rows for the test of the same name.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void controlsAreBuiltFromTheirRecords_data()
    {
        // Comes first because the rows begin with their layout; columns are filled in the order
        // they were added.
        addBuildColumn();
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("largeFont");
        QTest::addColumn<bool>("border");
        QTest::addColumn<bool>("greyBackground");
        QTest::addColumn<bool>("shownAtStart");
        QTest::addColumn<bool>("takesFocus");
        // The space at the end belongs to the caption, which is compared exactly.
        const QString credit = QStringLiteral("Made by the Karvell team ");
        const Build& later = build("karvell");
        const Build& earlier = build("gorvanta");
        // clang-format off
        QTest::newRow("karvell FINE")    << later.layout << "Command2" << "FINE"     << QRect(8, 160, 129, 57)     << true  << false << false << true  << true;
        QTest::newRow("karvell START")   << later.layout << "Command1" << "START"    << later.expected.startButton << true  << false << false << true  << true;
        // The title is the one control in either layout that fills its own ground with grey.
        QTest::newRow("karvell title")   << later.layout << "Label4"   << "GORVANTA" << QRect(8, 8, 129, 73)       << true  << false << true  << true  << false;
        // The picture starts hidden in this layout and shown in the other; it is the one control
        // whose state at the start differs between the two.
        QTest::newRow("karvell picture") << later.layout << "Image1"   << ""         << QRect(176, 56, 363, 291)   << false << false << false << false << false;
        // The reels have a border in this layout and none in the gorvanta one.
        QTest::newRow("karvell right")   << later.layout << "Label3"   << ""         << QRect(264, 8, 25, 33)      << true  << true  << false << true  << false;
        QTest::newRow("karvell middle")  << later.layout << "Label2"   << ""         << QRect(216, 8, 25, 33)      << true  << true  << false << true  << false;
        QTest::newRow("karvell left")    << later.layout << "Label1"   << ""         << QRect(168, 8, 25, 33)      << true  << true  << false << true  << false;
        QTest::newRow("karvell credit")  << later.layout << "Label5"   << credit     << QRect(8, 232, 129, 41)     << false << false << false << true  << false;
        QTest::newRow("gorvanta FINE")    << earlier.layout << "Command2" << "FINE"     << QRect(32, 304, 129, 65)      << true  << false << false << true << true;
        QTest::newRow("gorvanta START")   << earlier.layout << "Command1" << "START"    << earlier.expected.startButton << true  << false << false << true << true;
        QTest::newRow("gorvanta title")   << earlier.layout << "Label4"   << "GORVANTA" << QRect(32, 88, 145, 97)       << true  << false << false << true << false;
        QTest::newRow("gorvanta picture") << earlier.layout << "Image1"   << ""         << QRect(360, 240, 363, 291)    << false << false << false << true << false;
        QTest::newRow("gorvanta right")   << earlier.layout << "Label3"   << ""         << QRect(664, 24, 113, 97)      << true  << false << false << true << false;
        QTest::newRow("gorvanta middle")  << earlier.layout << "Label2"   << ""         << QRect(464, 24, 129, 89)      << true  << false << false << true << false;
        QTest::newRow("gorvanta left")    << earlier.layout << "Label1"   << ""         << QRect(240, 24, 121, 89)      << true  << false << false << true << false;
        QTest::newRow("gorvanta credit")  << earlier.layout << "Label5"   << credit     << QRect(32, 504, 145, 41)      << false << false << false << true << false;
        // clang-format on
    }
    void controlsAreBuiltFromTheirRecords()
    {
        QFETCH(const Layout*, layout);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        QFETCH(bool, largeFont);
        QFETCH(bool, border);
        QFETCH(bool, greyBackground);
        QFETCH(bool, shownAtStart);
        QFETCH(bool, takesFocus);

        RunningForm running(*layout);
        const Form& form = running.form;
        // The reference points into the running form, so it is good for as long as `running`
        // lives.
        QWidget& control = form.control(name.toStdString());
        QCOMPARE(control.objectName(), name);
        QCOMPARE(form.caption(name.toStdString()), caption);
        QCOMPARE(control.geometry(), geometry);
        // Asks whether the control would show along with the form, so the answer does not depend
        // on the window being on screen yet.
        QCOMPARE(control.isVisibleTo(&form), shownAtStart);
        QCOMPARE(control.focusPolicy() != Qt::NoFocus, takesFocus);
        QCOMPARE(control.autoFillBackground(), greyBackground);
        // The colour matters only where the control fills its ground; elsewhere the palette's
        // window colour is left unchecked.
        if (greyBackground)
            QCOMPARE(control.palette().color(QPalette::Window), QColor(karvellGrey));
        // The cast gives null for a control that is not a frame, such as a button, and the border
        // column is then not checked.
        if (auto* frame = qobject_cast<QFrame*>(&control))
            QCOMPARE(frame->frameShape() == QFrame::Box && frame->lineWidth() == 1, border);

        // QFontInfo describes the font that was really found, not the one asked for, so a machine
        // without Liberation Sans fails here instead of passing with a substitute.
        const QFontInfo font(control.font());
        if (largeFont) {
            QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
            QCOMPARE(font.pointSize(), 24);
            QVERIFY(font.bold() && !font.italic() && !font.underline() && !font.strikeOut());
        } else {
            // Small text must follow the user's own font, so it is compared with the application's
            // font and not with a fixed name or size.
            QCOMPARE(control.font().families(), QApplication::font().families());
            QCOMPARE(control.font().pointSizeF(), QApplication::font().pointSizeF());
            QCOMPARE(control.font().weight(), QApplication::font().weight());
        }
    }

    // Controls stack, and a screen reader walks them, in the order they were
    // made, so the builder makes them in the order the layout stores them.
    void controlsAreBuiltInTheirStoredOrder_data() { addBuildRows(); }
    void controlsAreBuiltInTheirStoredOrder()
    {
        QFETCH(const Layout*, layout);
        RunningForm running(*layout);
        QStringList stored;
        // The name is turned into a string by pointer and length, so it need not end in a null
        // character.
        for (const ControlRecord& record : layout->controls)
            stored << QString::fromUtf8(record.name.data(), static_cast<qsizetype>(record.name.size()));
        QStringList built;
        // Qt lists children in the order they were made, unless one is raised or lowered. Children
        // that are not widgets are left out, as they have no record.
        for (const QObject* child : running.form.children())
            if (child->isWidgetType())
                built << child->objectName();
        // Comparing the whole lists also catches a control that is missing, made twice or not in
        // the layout.
        QCOMPARE(built, stored);
    }

    // Controls keep opaque paintings on the window's colour, so a layout whose
    // controls overlap, or a window that is not one plain colour, is refused
    // where the window is built instead of being drawn wrong.
    void layoutsThatOpaquePaintingCannotDrawAreRefused_data()
    {
        // Given in the units of the layout's records, which are finer than pixels: the first
        // control ends at 600, and a second one starting at 585, 15 units earlier, overlaps it by
        // one pixel.
        QTest::addColumn<int>("secondLeft");
        QTest::addColumn<bool>("gradientWindow");
        QTest::addColumn<bool>("refused");
        // Boxes that merely touch are allowed: the second starts just where the first ends.
        QTest::newRow("side by side") << 600 << false << false;
        QTest::newRow("one pixel of overlap") << 585 << false << true;
        // The boxes are those of the accepted row, so the gradient alone must cause the refusal.
        QTest::newRow("on a gradient") << 600 << true << true;
    }
    void layoutsThatOpaquePaintingCannotDrawAreRefused()
    {
        QFETCH(int, secondLeft);
        QFETCH(bool, gradientWindow);
        QFETCH(bool, refused);
        const ControlRecord records[] = {
            {.name = "Label1", .box = {.left = 0, .top = 0, .width = 600, .height = 300}},
            {.name = "Label2", .box = {.left = secondLeft, .top = 0, .width = 600, .height = 300}},
        };
        QWidget window;
        if (gradientWindow) {
            QPalette palette = window.palette();
            // A gradient gives the window more than one colour, so no single colour could stand
            // behind an opaque control.
            palette.setBrush(QPalette::Window, QLinearGradient(0, 0, 100, 0));
            window.setPalette(palette);
        }
        // A std::logic_error alone counts as a refusal. Any other exception leaves the test
        // function and is not taken for one.
        bool threw = false;
        try {
            buildControls(records, window);
        } catch (const std::logic_error&) {
            threw = true;
        }
        QCOMPARE(threw, refused);
    }

    void windowTakesItsStoredPlaceFrameAndIcon_data()
    {
        // The layout column has to come before the others, since each row starts with its layout.
        addBuildColumn();
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("fixedFrame");
        QTest::addColumn<bool>("greyBackground");
        QTest::addColumn<bool>("ownIcon");
        const Build& later = build("karvell");
        const Build& earlier = build("gorvanta");
        QTest::newRow(later.name) << later.layout << later.expected.outer << true << true << true;
        QTest::newRow(earlier.name) << earlier.layout << earlier.expected.outer << false << false << false;
    }
    void windowTakesItsStoredPlaceFrameAndIcon()
    {
        QFETCH(const Layout*, layout);
        QFETCH(QRect, geometry);
        QFETCH(bool, fixedFrame);
        QFETCH(bool, greyBackground);
        QFETCH(bool, ownIcon);

        RunningForm running(*layout);
        Form& form = running.form;
        // The geometry is read once the window is really on screen, when the platform has had its
        // say about the place and size.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.objectName(), QStringLiteral("Form1"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
        // This platform draws no frame, so the client area takes the whole outer size.
        QCOMPARE(form.frameGeometry(), geometry);
        // A fixed frame shows as equal smallest and largest sizes, which leave nothing to resize.
        QCOMPARE(form.minimumSize() == form.maximumSize(), fixedFrame);
        const Qt::WindowFlags flags = form.windowFlags();
        // The buttons to minimise and maximise go with the resizable frame, while the close button
        // and the system menu must be there for both layouts.
        QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), !fixedFrame);
        QCOMPARE(bool(flags & Qt::WindowMaximizeButtonHint), !fixedFrame);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QCOMPARE(form.autoFillBackground(), greyBackground);
        if (greyBackground)
            QCOMPARE(form.palette().color(QPalette::Window), QColor(karvellGrey));
        // The icon is there before the window is mapped.
        QCOMPARE(!form.windowIcon().isNull(), ownIcon);
        // An icon that is merely present is not enough: it must hold a picture of 32 by 32 pixels.
        if (ownIcon)
            QVERIFY(form.windowIcon().availableSizes().contains(QSize(32, 32)));
    }

    void loadSeedsTheDigitsOnceBeforeTheWindowShows_data() { addBuildRows(); }
    void loadSeedsTheDigitsOnceBeforeTheWindowShows()
    {
        QFETCH(const Layout*, layout);
        // Put together by hand, not with RunningForm, so that the state before loadAndShow() can
        // be checked. The digits and the bell come before the form so that they outlive it and the
        // handlers bound to them.
        testing::ScriptedDigitSource digits;
        testing::CountingBell bell;
        Form form(*layout);
        bindGameHandlers(form, digits, bell);
        // Starts as true so that the test also fails when the load handler is never called.
        bool shownAtSeeding = true;
        // Added after the game's own handlers. The seeding counted below shows that this one joins
        // them and does not replace them.
        form.onLoad([&] { shownAtSeeding = form.isVisible(); });
        // Binding the handlers must not seed by itself; loading the form does.
        QCOMPARE(digits.seedings, 0);
        form.loadAndShow();
        QCOMPARE(digits.seedings, 1);
        QVERIFY(!shownAtSeeding);
        QVERIFY(form.isVisible());
    }

    void focusStartsOnStartAndTabMovesOnlyBetweenTheButtons_data() { addBuildRows(); }
    void focusStartsOnStartAndTabMovesOnlyBetweenTheButtons()
    {
        QFETCH(const Layout*, layout);
        RunningForm running(*layout);
        // The application has no focus widget until one of its windows is active, so the checks
        // below would fail if made sooner.
        QVERIFY(running.waitUntilActive());
        QWidget* start = &running.form.control("Command1");
        QWidget* fine = &running.form.control("Command2");
        QCOMPARE(QApplication::focusWidget(), start);
        // With two stops in the ring, Tab and Backtab both go to the other button. From START the
        // five presses lead to FINE, START, FINE, START and FINE; a label that took the focus
        // would show up as a further stop.
        const std::array<std::pair<Qt::Key, QWidget*>, 5> presses{{{Qt::Key_Tab, fine}, {Qt::Key_Tab, start},
            {Qt::Key_Backtab, fine}, {Qt::Key_Backtab, start}, {Qt::Key_Backtab, fine}}};
        for (const auto& [key, expected] : presses) {
            // The key goes to whichever widget has the focus now, as it would from a keyboard.
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
    }

    void spaceAndEnterPressTheFocusedStartButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        // The keypad's key has a code of its own, Key_Enter, and carries the keypad modifier, so
        // it needs a row apart from Key_Return.
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void spaceAndEnterPressTheFocusedStartButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        RunningForm running(karvellLayout(), {4, 7, 2});
        QVERIFY(running.waitUntilActive());
        // Sent to the focused widget without naming START, so the test also relies on the focus
        // starting there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The digits 4, 7 and 2 fill the reels from the left, and the 7 makes it a win.
        QCOMPARE(running.reels(), QStringLiteral("472"));
        QVERIFY(running.pictureShown());
        // One ring shows that the press and the release together made one spin, not two.
        QCOMPARE(running.bell.rings, 1);
    }

    // A held key repeats as presses: marked as repeats where the toolkit makes
    // them (Wayland), unmarked where the X server sends them under XKB's
    // detectable auto-repeat. Either way the hold is one spin, and the next
    // press after the key came up is another.
    void aHeldKeyIsOnePress_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("repeatsMarked");
        // Two keys, each with marked and unmarked repeats, make four rows.
        for (const auto& [name, key] : {std::pair{"space", Qt::Key_Space}, std::pair{"enter", Qt::Key_Return}}) {
            QTest::addRow("%s, repeats marked", name) << int(key) << true;
            QTest::addRow("%s, repeats unmarked", name) << int(key) << false;
        }
    }
    void aHeldKeyIsOnePress()
    {
        QFETCH(int, key);
        QFETCH(bool, repeatsMarked);
        // Enough digits for two spins of three, one for the hold and one for the press after it.
        RunningForm running(karvellLayout(), {1, 2, 3, 4, 5, 6});
        QVERIFY(running.waitUntilActive());
        QWidget* start = QApplication::focusWidget();
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        QTest::keyPress(start, Qt::Key(key));
        for (int repeat = 0; repeat < 20; ++repeat) {
            // The last argument marks the event as a repeat. Without the mark it looks just like a
            // fresh press, so the missing release is what tells the two apart.
            QKeyEvent held(QEvent::KeyPress, key, Qt::NoModifier, text, repeatsMarked);
            QApplication::sendEvent(start, &held);
        }
        QTest::keyRelease(start, Qt::Key(key));
        // Had one of the twenty repeats counted as a press, the reels would have moved on from
        // 123.
        QCOMPARE(running.reels(), QStringLiteral("123"));
        // The key has been released by now, so this press starts the second spin and takes the
        // digits 4, 5 and 6.
        QTest::keyClick(start, Qt::Key(key));
        QCOMPARE(running.reels(), QStringLiteral("456"));
        // Two spins of three digits each; a spin too many would have drawn more, whatever the
        // reels show.
        QCOMPARE(running.digits.drawn, std::size_t{6});
    }

    void clicksOnStartSpinAndShowTheWinPicture_data() { addBuildRows(); }
    void clicksOnStartSpinAndShowTheWinPicture()
    {
        QFETCH(const Layout*, layout);
        RunningForm running(*layout, {1, 2, 3, 7, 0, 0, 0, 0, 7, 9, 8, 6});
        // Read before the first click, since the spins below change the picture; it is compared
        // with the layout's expected state at the end.
        const bool shownAtStart = running.pictureShown();
        QCOMPARE(running.reels(), QString());

        // The twelve digits in threes: 1 2 3 loses, 7 0 0 and 0 0 7 win with the seven at either
        // end, and 9 8 6 loses. The last one also checks that a loss hides the picture of the win
        // before it.
        const std::array<std::pair<QString, bool>, 4> afterClick{
            {{"123", false}, {"700", true}, {"007", true}, {"986", false}}};
        int wins = 0;
        for (const auto& [reels, won] : afterClick) {
            running.clickStart();
            // Every reel is filled, also those outside the visible part of the window.
            QCOMPARE(running.reels(), reels);
            QCOMPARE(running.pictureShown(), won);
            wins += won ? 1 : 0;
            // The bell's count runs on over the clicks: 0, 1, 2 and 2. The loss at the end must
            // not ring.
            QCOMPARE(running.bell.rings, wins);
        }
        QCOMPARE(shownAtStart, buildOf(layout).expected.coinsShown);
    }

    void waysOfEndingEndWithStatusZero_data()
    {
        // Makes a row for each pairing of a layout with a way of ending.
        addBuildRows("way", {"FINE", "FINE after a win", "Enter on FINE", "close"});
    }
    void waysOfEndingEndWithStatusZero()
    {
        QFETCH(const Layout*, layout);
        QFETCH(QString, way);
        // Three sevens, enough for the one spin of the way that wins first.
        RunningForm running(*layout, {7, 7, 7});
        QVERIFY(running.waitUntilActive());
        QWidget& fine = running.form.control("Command2");
        // The steps run inside the event loop, as the user's would, so that the request to end has
        // a loop to stop.
        const int status = exitStatusAfter([&] {
            if (way == "FINE after a win") {
                running.clickStart();
                QVERIFY(running.pictureShown());
            }
            // Both ways whose name starts with FINE end with the click; the second has a winning
            // spin behind it by then.
            if (way.startsWith("FINE"))
                QTest::mouseClick(&fine, Qt::LeftButton);
            else if (way == "Enter on FINE") {
                // The focus starts on START, so one Tab brings it to FINE.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                // The press alone is sent, with no release: Enter must end the program as the key
                // goes down.
                QTest::keyPress(&fine, Qt::Key_Return);
            } else
                running.form.close();
        });
        // A program that did not end would give 99, from the guard in exitStatusAfter.
        QCOMPARE(status, 0);
        QVERIFY(!running.form.isVisible());
        // A move of the focus as the window goes would leave a Wayland
        // compositor waiting for an activation that never comes.
        if (way != "close")
            QCOMPARE(running.form.focusWidget(), &fine);
    }

    void clicksQueuedBehindFineReachNoHandler()
    {
        RunningForm running(karvellLayout(), {7, 7, 7});
        QVERIFY(running.waitUntilActive());
        // Both clicks wait in the queue, FINE before START, before the event loop begins to run.
        postClick(running.form.control("Command2"));
        postClick(running.form.control("Command1"));
        QCOMPARE(QCoreApplication::exec(), 0);
        // The scripted sevens would have filled the reels and rung the bell if the click on START
        // had been handled.
        QCOMPARE(running.reels(), QString());
        QCOMPARE(running.bell.rings, 0);
    }

    // Clicks that queue up while the program is busy: each spin's digits, in
    // the order scripted, one spin per click.
    void clicksQueuedBeforeTheyAreHandledEachRunAWholeSpinInOrder_data()
    {
        QTest::addColumn<QStringList>("spins");
        // A win is followed by a loss, a win and a loss, so the picture must change at every step
        // after the first.
        QTest::newRow("four, two of them wins, the last a loss") << QStringList{"700", "111", "070", "222"};
        QStringList everyTriple;
        // Padding with zeros keeps all three reels in the text: 7 becomes "007" and 70 becomes
        // "070".
        for (int spin = 0; spin < 1000; ++spin)
            everyTriple << QString::number(spin).rightJustified(3, QLatin1Char('0'));
        QTest::newRow("a thousand, through every triple") << everyTriple;
    }
    void clicksQueuedBeforeTheyAreHandledEachRunAWholeSpinInOrder()
    {
        QFETCH(QStringList, spins);
        RunningForm running(karvellLayout());
        // Scripts three digits for each spin, so the spins come out right only if they draw in
        // order and none takes a digit of its neighbour.
        for (const QString& spin : spins)
            running.digits.appendDigits({spin[0].digitValue(), spin[1].digitValue(), spin[2].digitValue()});
        // Digits for the extra click at the end of the test.
        running.digits.appendDigits({1, 2, 3});
        QVERIFY(running.waitUntilActive());
        // The form hands out a plain widget, while the clicked signal belongs to the button class.
        // The cast relies on Command1 being a button.
        auto& start = static_cast<QAbstractButton&>(running.form.control("Command1"));
        QStringList reelsAfterEachSpin;
        QList<bool> pictureAfterEachSpin;
        // Connected after the spin, so it sees what each spin left.
        QObject::connect(&start, &QAbstractButton::clicked, &running.form, [&] {
            // Noted at once inside the click's handling, because by the time the test looks again
            // the later spins have overwritten the reels.
            reelsAfterEachSpin << running.reels();
            pictureAfterEachSpin << running.pictureShown();
        });
        // Nothing is handled while this loop runs: all the clicks pile up first, as they would
        // behind a busy program.
        for (qsizetype click = 0; click < spins.size(); ++click)
            postClick(start);
        // Keeps the event loop going until the count is reached or the wait runs out, so a lost
        // click fails here.
        QTRY_COMPARE(reelsAfterEachSpin.size(), spins.size());

        QCOMPARE(reelsAfterEachSpin, spins);
        int wins = 0;
        for (qsizetype spin = 0; spin < spins.size(); ++spin) {
            // The rule of the game, worked out anew from the digits: one seven anywhere wins.
            const bool won = spins[spin].contains(QLatin1Char('7'));
            QCOMPARE(pictureAfterEachSpin[spin], won);
            wins += won ? 1 : 0;
        }
        // For the thousand triples that is 271 rings: 9 × 9 × 9 = 729 of them have no seven.
        QCOMPARE(running.bell.rings, wins);

        // Still responsive: the next click is handled at once.
        running.clickStart();
        // The extra spin is recorded before clickStart() returns, with no further wait.
        QCOMPARE(reelsAfterEachSpin.size(), spins.size() + 1);
    }

    void windowShowsGreyAroundBorderedReelsAndNoCutLetters()
    {
        RunningForm running(karvellLayout());
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        // Draws the form and its controls into an image, so the pixels do not depend on what else
        // is on the screen.
        const QImage before = running.form.grab().toImage();
        // Places where no control stands, and the credit line's own ground.
        for (const QPoint free : {QPoint(150, 300), QPoint(300, 30), QPoint(530, 350), QPoint(140, 236)})
            QCOMPARE(before.pixel(free), karvellGrey);
        for (const char* reel : {"Label1", "Label2", "Label3"}) {
            const QRect box = running.form.control(reel).geometry();
            // The middle of each side must be nearly black. The right and bottom of a QRect are
            // its last pixels, so for the box at 168, 8 of 25 by 33 they are 192 and 40, still on
            // the border.
            QVERIFY2(qGray(before.pixel(box.left(), box.center().y())) < 64, reel);
            QVERIFY2(qGray(before.pixel(box.right(), box.center().y())) < 64, reel);
            QVERIFY2(qGray(before.pixel(box.center().x(), box.top())) < 64, reel);
            QVERIFY2(qGray(before.pixel(box.center().x(), box.bottom())) < 64, reel);
            // Taking one pixel off each side leaves out the border; the rest must be plain grey
            // before the first spin.
            QVERIFY2(inkBounds(before, box.adjusted(1, 1, -1, -1), karvellGrey).isNull(), reel);
        }
        // Text is drawn, and in its control's own font: the height of its
        // near-black letters is that of the font's capitals.
        for (const char* text : {"Label4", "Command1", "Command2", "Label5"}) {
            const QWidget& control = running.form.control(text);
            // Measured against white with a threshold of 200, so that the dark letters count and
            // the grey around them does not.
            const QRect letters = inkBounds(before, control.geometry(), qRgb(255, 255, 255), 200);
            const int capitals = QFontMetrics(control.font()).capHeight();
            const QString heights = QStringLiteral("%1: letters %2 px high, capitals %3 px")
                                        .arg(text)
                                        .arg(letters.height())
                                        .arg(capitals);
            // One pixel is allowed for rounding. More height is fine, since letters may reach
            // below the line or the text may take several lines.
            QVERIFY2(letters.height() >= capitals - 1, qPrintable(heights));
        }

        // Each digit, in each reel, lies wholly inside the reel's border.
        for (int digit = 0; digit <= 9; ++digit) {
            // Sets the captions directly instead of spinning, so one picture of the form serves to
            // check a digit in all three reels.
            for (const char* reel : {"Label1", "Label2", "Label3"})
                running.form.setCaption(reel, QString::number(digit));
            const QImage shown = running.form.grab().toImage();
            for (const char* reel : {"Label1", "Label2", "Label3"}) {
                // Inside the border of one pixel, a box of 25 by 33 leaves 23 by 31 for the digit.
                const QRect inside = running.form.control(reel).geometry().adjusted(1, 1, -1, -1);
                const QRect ink = inkBounds(shown, inside, karvellGrey);
                // The first half catches a digit that was not drawn at all, the second one that
                // the box cuts off.
                QVERIFY2(
                    !ink.isNull() && uncut(ink, inside), qPrintable(QStringLiteral("%1 in %2").arg(digit).arg(reel)));
            }
        }
    }

    void titleShowsEveryLetterInsideItsBox_data() { addBuildRows(); }
    void titleShowsEveryLetterInsideItsBox()
    {
        QFETCH(const Layout*, layout);
        RunningForm running(*layout);
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        QWidget& title = running.form.control("Label4");
        // The title is drawn by itself, so the image's edges are those of its box.
        const QImage image = title.grab().toImage();
        // The ground is read from a corner instead of being fixed, as the karvell title fills its
        // own grey and the gorvanta one does not. This relies on no letter reaching that corner.
        const QRgb ground = image.pixel(0, 0);
        const QRect ink = inkBounds(image, image.rect(), ground);
        QVERIFY(uncut(ink, image.rect()));
        // The word is wider than the box, so it must take two lines.
        QVERIFY(ink.height() > title.fontMetrics().capHeight() * 2);
    }
};

// Makes a full QApplication, which the widgets, the focus and the fonts in these tests need.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
