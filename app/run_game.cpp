#include "app/run_game.h"

#include "app/game_handlers.h"
#include "game/clock_digit_source.h"
#include "window/form.h"
#include "window/form_spin_view.h"

#include <QApplication>

namespace karvell {

int runGame(int argc, char* argv[], const Layout& layout)
{
    QApplication application(argc, argv);
    ClockDigitSource digits;
    SystemBell bell;
    Form form(layout);
    bindGameHandlers(form, digits, bell);
    form.loadAndShow();
    return QApplication::exec();
}

} // namespace karvell
