#include "app/game_handlers.h"

#include "game/spin.h"
#include "window/form.h"
#include "window/form_spin_view.h"

#include <QCoreApplication>

namespace karvell {

void bindGameHandlers(Form& form, DigitSource& digits, Bell& bell)
{
    form.onLoad([&digits] { digits.seedFromClock(); });
    form.onClick("Command1", [&form, &digits, &bell] {
        FormSpinView view(form);
        spin(view, digits, bell);
    });
    form.onClick("Command2", [&form] { endProgram(form); });
}

void endProgram(Form& form)
{
    form.setEnabled(false);
    form.hide();
    QCoreApplication::exit(0);
}

} // namespace karvell
