/*
 * Passes each ring straight to Qt's application-wide beep, keeping no state.
 */
#include "window/system_bell.h"

#include <QApplication>

namespace karvell {

void SystemBell::ring()
{
    QApplication::beep();
}

} // namespace karvell
