// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "game/digit_source.h"
#include "game/spin.h"

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace karvell::testing {

// Digits the test chooses: each value is given as the digit it should produce,
// or as a raw source value.
class ScriptedDigitSource final : public DigitSource {
public:
    ScriptedDigitSource() = default;
    ScriptedDigitSource(std::initializer_list<int> digits) { appendDigits(digits); }

    void appendDigits(std::initializer_list<int> digits)
    {
        // The middle of a digit's tenth of [0, 1) produces that digit.
        for (const int digit : digits)
            values_.push_back((static_cast<float>(digit) + 0.5f) / 10.0f);
    }
    void appendValue(float value) { values_.push_back(value); }

    void seedFromClock() override { ++seedings; }
    float nextValue() override
    {
        if (drawn >= values_.size())
            throw std::out_of_range("the test scripted too few digits");
        return values_[drawn++];
    }

    int seedings = 0;
    std::size_t drawn = 0;

private:
    std::vector<float> values_;
};

class CountingBell final : public Bell {
public:
    void ring() override { ++rings; }
    int rings = 0;
};

} // namespace karvell::testing
