// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace karvell {

// Works around a toolkit that names no desktop entry on X11 (Qt 6.4); without
// it e2e_* fails on Debian 12.
// Names the program's desktop entry (QGuiApplication::desktopFileName) on the
// window's X11 window as it is made, before it maps, so that KWin and GNOME
// Shell tie it to its entry's icon and name. Qt 6.4's X11 platform does not
// (later releases do); a Wayland window's app id already says it.
void nameDesktopEntryOnX11(QWidget& window);

} // namespace karvell
