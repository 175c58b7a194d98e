// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

namespace karvell {

// A source value r lies in [0, 1), so floor(r * 10) is a digit from 0 to 9.
// The product is formed in double precision, where it is exact for every float:
// in single precision it would round values just below a tenth up to it (r just
// under 0.7 would give 7), tilting the digits' odds by a few values in 2^24.
constexpr int digitOf(float value)
{
    return static_cast<int>(static_cast<double>(value) * 10.0);
}

} // namespace karvell
