// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>

namespace karvell {

// Works around the toolkit's title bar counting its shadow as frame (Qt 6.8 on,
// native Wayland under GNOME Shell); without it *_gnome_shell_test fails.
// The shadow that the toolkit's own Wayland title bar draws around a window
// and counts in the window's frame margins. The compositor sees the window
// without it (the toolkit tells it so), so an outer size taken from the frame
// margins must leave it out. None where the title bar draws no shadow.
QMargins toolkitFrameShadow();

} // namespace karvell
