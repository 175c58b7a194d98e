// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

// Karvell's window made the toolkit's plain way, the baseline that karvell's
// start-up is set against: stock labels and buttons at the places karvell's
// layout table gives, the coin picture drawn from its SVG by the toolkit, and
// none of karvell's painting caches, font narrowing or start guard. Like any
// program that leaves SIGTERM alone, it ends on it.
//
// usage: naive-window COINS.SVG

#include "window/control_names.h"
#include "window/layout.h"
#include "window/layouts.h"
#include "window/qt_values.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QSvgWidget>
#include <QWidget>

#include <cstdio>
#include <string_view>

namespace {

using karvell::ControlKind;
using karvell::ControlRecord;
using karvell::toQString;

QFont largeFont()
{
    return {QStringLiteral("Liberation Sans"), 24, QFont::Bold};
}

QWidget* makeControl(const ControlRecord& record, const QString& coinsFile, QWidget& window)
{
    switch (record.kind) {
    case ControlKind::PushButton:
        return new QPushButton(toQString(record.caption), &window);
    case ControlKind::Label: {
        auto* label = new QLabel(toQString(record.caption), &window);
        label->setWordWrap(true);
        if (record.border == karvell::Border::FixedSingle)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        return label;
    }
    case ControlKind::Picture:
        return new QSvgWidget(coinsFile, &window);
    }
    return nullptr;
}

void placeControl(const ControlRecord& record, QWidget& control)
{
    control.setObjectName(toQString(record.name));
    control.setGeometry(karvell::pixelRect(record.box));
    if (record.font == karvell::Font::Large)
        control.setFont(largeFont());
    if (record.background)
        karvell::fillBackground(control, *record.background);
    control.setVisible(record.visible);
}

template <typename Control> Control& child(const QWidget& window, std::string_view name)
{
    return *window.findChild<Control*>(toQString(name));
}

void spin(const QWidget& window)
{
    auto& picture = child<QWidget>(window, karvell::names::winPicture);
    picture.hide();
    bool won = false;
    for (const std::string_view reel :
        {karvell::names::leftReel, karvell::names::middleReel, karvell::names::rightReel}) {
        const int digit = QRandomGenerator::global()->bounded(10);
        child<QLabel>(window, reel).setNum(digit);
        won = won || digit == 7;
    }
    if (won) {
        picture.show();
        QApplication::beep();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: naive-window COINS.SVG\n", stderr);
        return 2;
    }

    const karvell::Layout& layout = karvell::karvellLayout();
    QWidget window;
    window.setObjectName(toQString(layout.window.name));
    window.setWindowTitle(toQString(layout.window.caption));
    if (layout.window.background)
        karvell::fillBackground(window, *layout.window.background);
    for (const ControlRecord& record : layout.controls)
        placeControl(record, *makeControl(record, arguments.at(1), window));

    auto& start = child<QPushButton>(window, karvell::names::startButton);
    QObject::connect(&start, &QPushButton::clicked, &window, [&window] { spin(window); });
    QObject::connect(&child<QPushButton>(window, karvell::names::fineButton), &QPushButton::clicked, &application,
        &QApplication::quit);
    start.setFocus();

    // The layout's box is the window's outer size; with no window manager, as
    // in the benchmark, there is no frame and the client area takes all of it.
    const QRect outer = karvell::pixelRect(layout.window.box);
    window.setFixedSize(outer.size());
    window.move(outer.topLeft());
    window.show();
    return QApplication::exec();
}
