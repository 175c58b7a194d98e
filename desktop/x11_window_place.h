// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>

#include <cstdint>
#include <optional>

class QWindow;

namespace karvell {

// The atom that names a window's frame extents on the program's X display, or
// 0 where the program is no X client.
std::uint32_t frameExtentsAtom();

// Whether the toolkit has taken in where the window manager put the window:
// its own record of the place, in device pixels, is where the X server has it
// now. False where the server cannot say, or the program is no X client.
bool toolkitKnowsPlace(const QWindow& window);

} // namespace karvell
