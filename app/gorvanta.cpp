// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "app/run_game.h"
#include "window/gorvanta_layout.h"

int main(int argc, char* argv[])
{
    return karvell::runGame(argc, argv, karvell::gorvantaLayout(), KARVELL_DESKTOP_ENTRY);
}
