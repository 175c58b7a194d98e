// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/system_bell.h"

#include <QApplication>

namespace karvell {

void SystemBell::ring()
{
    // The toolkit's beep does nothing on its Wayland platform.
    if (QGuiApplication::platformName() == QLatin1StringView("wayland"))
        alert_.play();
    else
        QApplication::beep();
}

} // namespace karvell
