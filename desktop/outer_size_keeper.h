// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

class QWidget;

namespace karvell {

// Puts a top-level window's frame at the place its layout stores, and gives
// it the outer size stored, frame included. The window manager reports its
// frame only after the window maps, so the client area first takes the whole
// size and shrinks by the frame once it is known. With no window manager
// there is no frame and nothing changes.
void keepOuterPlaceAndSize(QWidget& window, QRect outer, bool fixedSize);

} // namespace karvell
