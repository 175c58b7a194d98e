// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "app/game_handlers.h"

#include "game/spin.h"
#include "window/announcement.h"
#include "window/control_names.h"
#include "window/form.h"
#include "window/form_spin_view.h"
#include "window/spoken_outcome.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>

#include <memory>

namespace karvell {
namespace {

// Works around an activation token asked for and never used (the toolkit's
// Wayland platform under Mutter); without it *_mutter_native_test fails.
// Ends the program at once with status 0: the window goes, and no click still
// queued behind the one that ended it reaches a handler. The focus stays where
// it is: on Wayland the toolkit answers a move of the focus by asking the
// compositor for an activation token, which a window gone the moment after
// never uses, and GNOME Shell shows its busy cursor while it waits for one.
void endProgram(Form& form)
{
    for (auto* button : form.findChildren<QAbstractButton*>())
        button->blockSignals(true);
    form.hide();
    QCoreApplication::exit(0);
}

} // namespace

void bindGameHandlers(Form& form, DigitSource& digits, Bell& bell)
{
    form.onLoad([&digits] { digits.seedFromClock(); });
    auto view = std::make_shared<FormSpinView>(form);
    auto announcement = std::make_shared<Announcement>(form);
    form.onClick(names::startButton, [view, announcement, &form, &digits, &bell] {
        spin(*view, digits, bell);
        // A screen reader's user hears what the reels and the picture now show;
        // without one, a spin costs nothing more.
        if (QAccessible::isActive())
            announcement->say(spokenOutcome(form));
    });
    form.onClick(names::fineButton, [&form] { endProgram(form); });
}

} // namespace karvell
