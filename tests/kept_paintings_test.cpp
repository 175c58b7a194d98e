// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "support/build_rows.h"
#include "support/running_form.h"
#include "window/cached_painting.h"
#include "window/control_names.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <functional>
#include <memory>

using namespace karvell;
using karvell::testing::addBuildColumn;
using karvell::testing::addBuildRows;
using karvell::testing::Build;
using karvell::testing::builds;
using karvell::testing::RunningForm;

namespace {

const QStringList controls{"Command1", "Command2", "Label1", "Label2", "Label3", "Label4", "Label5", "Image1"};

QImage shown(QWidget& window, bool kept)
{
    paintingsAreKept() = kept;
    QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    paintingsAreKept() = true;
    return image;
}

// Where a style animates, waits until a fresh painting of the window holds still.
void letAnimationsEnd(QWidget& window)
{
    QImage before = shown(window, false);
    for (int wait = 0; wait < 40; ++wait) {
        QTest::qWait(50);
        QImage now = shown(window, false);
        if (now == before)
            return;
        before = now;
    }
}

// The controls whose kept painting, as the window shows it, differs from a
// fresh painting of the same control now, with how many pixels differ.
QStringList differingControls(RunningForm& running)
{
    letAnimationsEnd(running.form);
    const QImage kept = shown(running.form, true);
    const QImage fresh = shown(running.form, false);
    QStringList differing;
    for (const QString& name : controls) {
        const QWidget& control = running.form.control(name.toStdString());
        const QRect box = control.geometry().intersected(running.form.rect());
        if (!control.isVisible() || box.isEmpty())
            continue;
        int pixels = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                pixels += kept.pixel(x, y) != fresh.pixel(x, y);
        if (pixels > 0) {
            // Both paintings stay for whoever looks into the failure.
            const QString stem = QDir::temp().filePath(QStringLiteral("kept_paintings-%1-").arg(name));
            kept.copy(box).save(stem + QStringLiteral("kept.png"));
            fresh.copy(box).save(stem + QStringLiteral("fresh.png"));
            differing << QStringLiteral("%1 (%2 pixels; %3{kept,fresh}.png)").arg(name).arg(pixels).arg(stem);
        }
    }
    return differing;
}

QPalette darkPalette()
{
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Inactive, QPalette::WindowText, QColor(160, 160, 160));
    dark.setColor(QPalette::Inactive, QPalette::ButtonText, QColor(160, 160, 160));
    return dark;
}

// A window of its own takes the activation from the game's, and gives it back.
struct OtherWindow {
    QWidget window;
    void activate()
    {
        window.setGeometry(700, 600, 100, 100);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

// Fusion, drawing a corner of a hovered button in the colour of an
// animation's frame when the test says, as a style that fades a hover in
// draws a frame at a time with no change of the button's state.
class AnimatingStyle final : public QProxyStyle {
public:
    AnimatingStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && frame > 0 && option->state.testFlag(State_MouseOver))
            painter->fillRect(
                QRect(option->rect.topLeft() + QPoint(4, 4), QSize(6, 6)), QColor::fromHsv(frame * 40, 255, 255));
    }

    int frame = 0;
};

// The window as the screen has it, with no painting of the test's own.
QImage onScreen(QWidget& window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class KeptPaintingsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    // Under every style the toolkit finds, and under a dark palette, each
    // control shows what a fresh painting of it shows, through focus, hover,
    // press, spins that win and lose, and the window inactive and active.
    void eachControlShowsWhatAFreshPaintingShows_data()
    {
        addBuildColumn();
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("dark");
        for (const Build& build : builds()) {
            for (const QString& style : QStyleFactory::keys())
                QTest::addRow("%s %s", build.name, qPrintable(style)) << build.layout << style << false;
            QTest::addRow("%s Fusion dark", build.name) << build.layout << QStringLiteral("Fusion") << true;
        }
    }
    void eachControlShowsWhatAFreshPaintingShows()
    {
        QFETCH(const Layout*, layout);
        QFETCH(QString, style);
        QFETCH(bool, dark);
        QApplication::setStyle(QStyleFactory::create(style));
        if (dark)
            QApplication::setPalette(darkPalette());
        RunningForm running(*layout, {7, 1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6});
        QVERIFY(running.waitUntilActive());
        QWidget& start = running.form.control(names::startButton);
        QWidget& fine = running.form.control(names::fineButton);
        QWidget& middleReel = running.form.control(names::middleReel);
        OtherWindow other;
        QFont otherFont = middleReel.font();
        otherFont.setItalic(true);

        const std::vector<std::pair<const char*, std::function<void()>>> steps{
            {"opened, START focused", [] {}},
            {"pointer on START", [&] { QTest::mouseMove(&start); }},
            {"START pressed", [&] { QTest::mousePress(&start, Qt::LeftButton); }},
            {"released: a win", [&] { QTest::mouseRelease(&start, Qt::LeftButton); }},
            {"a loss", [&] { running.clickStart(); }},
            {"another loss by key", [&] { QTest::keyClick(&start, Qt::Key_Return); }},
            // The reels keep one set of paintings while they paint alike.
            {"the same digits, the middle reel in another font",
                [&] {
                    middleReel.setFont(otherFont);
                    running.clickStart();
                }},
            {"FINE focused", [&] { QTest::keyClick(&start, Qt::Key_Tab); }},
            {"pointer on FINE", [&] { QTest::mouseMove(&fine); }},
            {"window inactive", [&] { other.activate(); }},
            {"window active again",
                [&] {
                    running.form.activateWindow();
                    QVERIFY(running.waitUntilActive());
                }},
        };
        for (const auto& [state, act] : steps) {
            act();
            const QStringList differing = differingControls(running);
            QVERIFY2(differing.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(state, differing.join(", "))));
        }
    }

    // Under a style not the toolkit's own, frames of an animation that
    // nothing asked for, after a hover and after a click, reach the screen
    // as the style draws them.
    void eachFrameOfAStyleAnimationIsShown_data() { addBuildRows(); }
    void eachFrameOfAStyleAnimationIsShown()
    {
        QFETCH(const Layout*, layout);
        auto* style = new AnimatingStyle;
        QApplication::setStyle(style);
        RunningForm running(*layout, {7, 1, 2, 3, 4, 5});
        QVERIFY(running.waitUntilActive());
        QWidget& start = running.form.control(names::startButton);
        const QRect box = start.geometry();
        const std::vector<std::pair<const char*, std::function<void()>>> causes{
            {"pointer on START", [&] { QTest::mouseMove(&start); }},
            {"a click", [&] { running.clickStart(); }},
        };
        for (const auto& [cause, act] : causes) {
            act();
            QTest::qWait(20);
            for (int frame = 1; frame <= 3; ++frame) {
                style->frame = style->frame + 1;
                start.update();
                QTest::qWait(20);
                const QImage fresh = shown(running.form, false).copy(box);
                QVERIFY2(onScreen(running.form).copy(box) == fresh, cause);
            }
        }
    }
};

QTEST_MAIN(KeptPaintingsTest)
#include "kept_paintings_test.moc"
