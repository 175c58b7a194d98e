// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "game/clock_digit_source.h"

#include <utility>

namespace karvell {

ClockDigitSource::ClockDigitSource(TimeOfDay timeOfDay)
    : timeOfDay_(std::move(timeOfDay))
{
}

void ClockDigitSource::seedFromClock()
{
    // Both halves of the nanosecond count go into the seed, so readings that
    // differ by a microsecond, or by years, seed different sequences.
    const auto ticks = static_cast<std::uint64_t>(timeOfDay_().count());
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    engine_.seed(seed);
}

float ClockDigitSource::nextValue()
{
    return valueOf(static_cast<std::uint32_t>(engine_()));
}

std::chrono::nanoseconds ClockDigitSource::systemTimeOfDay()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
}

} // namespace karvell
