// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "game/digit_source.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>

namespace karvell {

// The digit source both games play with: a Mersenne Twister seeded from the
// time of day at the clock's full resolution.
class ClockDigitSource final : public DigitSource {
public:
    using TimeOfDay = std::function<std::chrono::nanoseconds()>;

    // The clock is a seam so that seeding can be checked at chosen readings.
    explicit ClockDigitSource(TimeOfDay timeOfDay = systemTimeOfDay);

    void seedFromClock() override;
    float nextValue() override;

    // Maps one 32-bit engine output to a value: its top 24 bits times 2^-24.
    // Every one of the 2^24 values is equally likely and the largest is
    // 1 - 2^-24, which a float holds exactly, so the result never rounds up to 1.
    static constexpr float valueOf(std::uint32_t engineOutput)
    {
        return static_cast<float>(engineOutput >> 8) * 0x1p-24f;
    }

    static std::chrono::nanoseconds systemTimeOfDay();

private:
    TimeOfDay timeOfDay_;
    std::mt19937 engine_;
};

} // namespace karvell
