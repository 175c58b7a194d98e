// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>

namespace karvell {

// The shadow that the toolkit's own Wayland title bar draws around a window
// and counts in the window's frame margins. The compositor sees the window
// without it (the toolkit tells it so), so an outer size taken from the frame
// margins must leave it out. None where the title bar draws no shadow.
QMargins toolkitFrameShadow();

} // namespace karvell
