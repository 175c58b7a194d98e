// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

// Every program's main: the build names its layout and its desktop entry.

#include "app/run_game.h"
#include "window/layouts.h"

int main(int argc, char* argv[])
{
    return karvell::runGame(argc, argv, karvell::KARVELL_LAYOUT(), KARVELL_DESKTOP_ENTRY);
}
