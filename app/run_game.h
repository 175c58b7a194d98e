// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

namespace karvell {

struct Layout;

// Builds the window from the layout, binds the game's handlers, and runs the
// event loop until the program ends; returns the exit status.
int runGame(int argc, char* argv[], const Layout& layout);

} // namespace karvell
