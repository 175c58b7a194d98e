// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

namespace karvell {

// The seeded pseudo-random source the spin draws its digits from.
class DigitSource {
public:
    virtual ~DigitSource() = default;

    // Seeds the source from the time of day; the window's load calls it once.
    virtual void seedFromClock() = 0;

    // The next value r, with 0 <= r < 1.
    virtual float nextValue() = 0;
};

} // namespace karvell
