// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "game/clock_digit_source.h"
#include "tools/rng_collect.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char* argv[])
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto request = karvell::parseCollectArguments(arguments);
    if (!request) {
        std::cerr << karvell::collectUsage << '\n';
        return 2;
    }

    // Seeded exactly as the game seeds its source when the window loads.
    karvell::ClockDigitSource source;
    source.seedFromClock();

    std::ios::sync_with_stdio(false);
    karvell::writeCollection(std::cout, source, *request);
    std::cout.flush();
    return std::cout ? 0 : 1;
}
