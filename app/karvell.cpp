// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "app/run_game.h"
#include "window/karvell_layout.h"

int main(int argc, char* argv[])
{
    return karvell::runGame(argc, argv, karvell::karvellLayout(), KARVELL_DESKTOP_ENTRY);
}
