// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "app/game_handlers.h"

#include "game/spin.h"
#include "window/form.h"
#include "window/form_spin_view.h"

#include <QCoreApplication>

namespace karvell {
namespace {

// Ends the program at once with status 0: the window goes, and no click still
// queued behind the one that ended it reaches a handler.
void endProgram(Form& form)
{
    form.setEnabled(false);
    form.hide();
    QCoreApplication::exit(0);
}

} // namespace

void bindGameHandlers(Form& form, DigitSource& digits, Bell& bell)
{
    form.onLoad([&digits] { digits.seedFromClock(); });
    form.onClick("Command1", [&form, &digits, &bell] {
        FormSpinView view(form);
        spin(view, digits, bell);
    });
    form.onClick("Command2", [&form] { endProgram(form); });
}

} // namespace karvell
