// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "game/clock_digit_source.h"

#include <chrono>

namespace karvell::testing {

// 2026-12-13 12:00:00 UTC, as nanoseconds since the epoch: a fixed reading, so
// that every run draws the same values.
inline constexpr std::chrono::nanoseconds noon{1'797'163'200'000'000'000};

// The game's own digit source, seeded as the game seeds it but at a clock
// reading the test chooses.
inline ClockDigitSource seededAt(std::chrono::nanoseconds reading)
{
    ClockDigitSource source([reading] { return reading; });
    source.seedFromClock();
    return source;
}

} // namespace karvell::testing
