// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace karvell {

struct Layout;

// Builds the window from the layout, binds the game's handlers, and runs the
// event loop until the program ends; returns the exit status. The desktop
// entry is the installed entry's id, by which the desktop finds the program's
// name and icon.
int runGame(int argc, char* argv[], const Layout& layout, std::string_view desktopEntry);

} // namespace karvell
