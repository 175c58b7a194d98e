// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "game/digit_source.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

namespace karvell {

enum class CollectMode : std::uint8_t {
    Outcomes, // one spin a line, its three digits in reel order
    Raw, // each source value r as the 24-bit integer r * 2^24, little-endian in 4 bytes
};

struct CollectRequest {
    CollectMode mode;
    std::uint64_t count;

    bool operator==(const CollectRequest&) const = default;
};

// Four terabytes of output is more than any test battery asks for.
constexpr std::uint64_t maxCollectCount = 1'000'000'000'000;

constexpr std::string_view collectUsage
    = "usage: karvell-rng-collect outcomes|raw N  (N a whole number from 0 to 1000000000000)";

// Reads the arguments that follow the program's name; nothing if they are not
// a mode and a count within range.
std::optional<CollectRequest> parseCollectArguments(std::span<const std::string_view> arguments);

// Writes request.count spins or values from the source, stopping early if the
// stream fails.
void writeCollection(std::ostream& out, DigitSource& source, const CollectRequest& request);

} // namespace karvell
