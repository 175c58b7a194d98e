// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "support/build_rows.h"
#include "support/running_form.h"
#include "window/cached_painting.h"
#include "window/control_names.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <functional>
#include <memory>

using namespace karvell;
using karvell::testing::addBuildColumn;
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
        if (pixels > 0)
            differing << QStringLiteral("%1 (%2 pixels)").arg(name).arg(pixels);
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
        RunningForm running(*layout, {7, 1, 2, 3, 4, 5, 6, 6, 6});
        QVERIFY(running.waitUntilActive());
        QWidget& start = running.form.control(names::startButton);
        QWidget& fine = running.form.control(names::fineButton);
        OtherWindow other;

        const std::vector<std::pair<const char*, std::function<void()>>> steps{
            {"opened, START focused", [] {}},
            {"pointer on START", [&] { QTest::mouseMove(&start); }},
            {"START pressed", [&] { QTest::mousePress(&start, Qt::LeftButton); }},
            {"released: a win", [&] { QTest::mouseRelease(&start, Qt::LeftButton); }},
            {"a loss", [&] { running.clickStart(); }},
            {"another loss by key", [&] { QTest::keyClick(&start, Qt::Key_Return); }},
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
};

QTEST_MAIN(KeptPaintingsTest)
#include "kept_paintings_test.moc"
