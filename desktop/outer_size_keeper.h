// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>

class QWidget;

namespace karvell {

// Gives a top-level window the outer size its layout stores, frame included.
// The window manager reports its frame only after the window maps, so the
// client area first takes the whole size and shrinks by the frame once it is
// known. With no window manager there is no frame and nothing changes.
void keepOuterSize(QWidget& window, QSize outerSize, bool fixedSize);

} // namespace karvell
