// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "app/game_handlers.h"

#include "game/spin.h"
#include "window/control_names.h"
#include "window/form.h"
#include "window/form_spin_view.h"

#include <QCoreApplication>

#include <memory>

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
    auto view = std::make_shared<FormSpinView>(form);
    form.onClick(names::startButton, [view, &digits, &bell] { spin(*view, digits, bell); });
    form.onClick(names::fineButton, [&form] { endProgram(form); });
}

} // namespace karvell
