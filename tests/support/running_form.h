// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "app/game_handlers.h"
#include "support/scripted_digits.h"
#include "window/control_names.h"
#include "window/form.h"
#include "window/layout.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

#include <initializer_list>

namespace karvell::testing {

// Queues a whole left click on the button, as a user's clicks queue up while
// the program is busy.
inline void postClick(QWidget& button)
{
    const QPointF centre = QRectF(button.rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(&button,
            new QMouseEvent(type, centre, button.mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
}

// A window as a user meets it: built from a layout, with the game's handlers
// bound to scripted digits and a counting bell, loaded and shown.
struct RunningForm {
    explicit RunningForm(const Layout& layout, std::initializer_list<int> scriptedDigits = {})
        : digits(scriptedDigits)
        , form(layout)
    {
        bindGameHandlers(form, digits, bell);
        form.loadAndShow();
        form.activateWindow();
    }

    bool waitUntilActive() { return QTest::qWaitForWindowActive(&form); }

    void clickStart() { QTest::mouseClick(&form.control(names::startButton), Qt::LeftButton); }

    QString reels() const
    {
        return form.caption(names::leftReel) + form.caption(names::middleReel) + form.caption(names::rightReel);
    }

    bool pictureShown() const { return form.control(names::winPicture).isVisibleTo(&form); }

    ScriptedDigitSource digits;
    CountingBell bell;
    Form form;
};

} // namespace karvell::testing
