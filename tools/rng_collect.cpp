// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "tools/rng_collect.h"

#include "game/digit.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ostream>

namespace karvell {
namespace {

constexpr std::size_t recordSize = 4;
constexpr std::size_t recordsPerChunk = 16'384;

// Fills a chunk of fixed-size records at a time and hands it to the stream in
// one write, since a write per spin would dominate the cost of large runs.
template <typename FillRecord> void writeRecords(std::ostream& out, std::uint64_t count, FillRecord fillRecord)
{
    std::array<char, recordSize * recordsPerChunk> chunk;
    while (count > 0 && out) {
        const auto records = static_cast<std::size_t>(std::min<std::uint64_t>(count, recordsPerChunk));
        for (std::size_t i = 0; i < records; ++i)
            fillRecord(chunk.data() + i * recordSize);
        out.write(chunk.data(), static_cast<std::streamsize>(records * recordSize));
        count -= records;
    }
}

void writeOutcomes(std::ostream& out, DigitSource& source, std::uint64_t spins)
{
    writeRecords(out, spins, [&source](char* line) {
        for (int reel = 0; reel < 3; ++reel)
            line[reel] = static_cast<char>('0' + digitOf(source.nextValue()));
        line[3] = '\n';
    });
}

void writeRawValues(std::ostream& out, DigitSource& source, std::uint64_t values)
{
    writeRecords(out, values, [&source](char* word) {
        const auto integer = static_cast<std::uint32_t>(source.nextValue() * 0x1p24f);
        for (std::size_t byte = 0; byte < recordSize; ++byte)
            word[byte] = static_cast<char>((integer >> (8 * byte)) & 0xffu);
    });
}

std::optional<CollectMode> parseMode(std::string_view text)
{
    if (text == "outcomes")
        return CollectMode::Outcomes;
    if (text == "raw")
        return CollectMode::Raw;
    return std::nullopt;
}

std::optional<std::uint64_t> parseCount(std::string_view text)
{
    // from_chars takes no sign, space or exponent, and reports numbers too
    // large for 64 bits, so only plain decimal digits get through.
    std::uint64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || count > maxCollectCount)
        return std::nullopt;
    return count;
}

} // namespace

std::optional<CollectRequest> parseCollectArguments(std::span<const std::string_view> arguments)
{
    if (arguments.size() != 2)
        return std::nullopt;
    const auto mode = parseMode(arguments[0]);
    const auto count = parseCount(arguments[1]);
    if (!mode || !count)
        return std::nullopt;
    return CollectRequest{.mode = *mode, .count = *count};
}

void writeCollection(std::ostream& out, DigitSource& source, const CollectRequest& request)
{
    switch (request.mode) {
    case CollectMode::Outcomes:
        writeOutcomes(out, source, request.count);
        return;
    case CollectMode::Raw:
        writeRawValues(out, source, request.count);
        return;
    }
}

} // namespace karvell
