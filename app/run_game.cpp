#include "app/run_game.h"

#include "app/display_guard.h"
#include "app/game_handlers.h"
#include "game/clock_digit_source.h"
#include "window/accessibility.h"
#include "window/form.h"
#include "window/system_bell.h"

#include <QApplication>

namespace karvell {

int runGame(int argc, char* argv[], const Layout& layout, const std::function<void(Form&)>& afterShow)
{
    DisplayGuard displayGuard(argc > 0 ? argv[0] : "karvell");
    QApplication application(argc, argv);
    displayGuard.release();
    installAccessibility();
    ClockDigitSource digits;
    SystemBell bell;
    Form form(layout);
    bindGameHandlers(form, digits, bell);
    form.loadAndShow();
    if (afterShow)
        afterShow(form);
    return QApplication::exec();
}

} // namespace karvell
