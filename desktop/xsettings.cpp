// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/xsettings.h"

#include <string_view>

namespace karvell {
namespace {

enum : std::uint8_t { integerSetting = 0, stringSetting = 1, colourSetting = 2 };

constexpr std::size_t padded(std::size_t length)
{
    return (length + 3) & ~std::size_t{3};
}

// Walks the property in the byte order its first byte names, refusing every
// read past its end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes)
        : bytes_(bytes)
        , mostSignificantFirst_(!bytes.empty() && bytes[0] == 1)
    {
    }

    bool skip(std::size_t count)
    {
        if (count > bytes_.size() - at_)
            return false;
        at_ += count;
        return true;
    }

    std::optional<std::uint32_t> card(std::size_t width)
    {
        if (width > bytes_.size() - at_)
            return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const std::size_t byte = mostSignificantFirst_ ? i : width - 1 - i;
            value = (value << 8) | bytes_[at_ + byte];
        }
        at_ += width;
        return value;
    }

    std::optional<std::string_view> text(std::size_t length)
    {
        if (padded(length) > bytes_.size() - at_)
            return std::nullopt;
        const std::string_view value(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += padded(length);
        return value;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool mostSignificantFirst_;
};

} // namespace

SoundSettings parseSoundSettings(std::span<const std::uint8_t> property)
{
    SoundSettings found;
    Reader reader(property);
    if (!reader.skip(4) || !reader.card(4))
        return found;
    const auto count = reader.card(4);
    for (std::uint32_t i = 0; count && i < *count; ++i) {
        const auto type = reader.card(1);
        const auto nameLength = reader.skip(1) ? reader.card(2) : std::nullopt;
        const auto name = nameLength ? reader.text(*nameLength) : std::nullopt;
        if (!type || !name || !reader.card(4))
            return found;
        if (*type == integerSetting) {
            const auto value = reader.card(4);
            if (!value)
                return found;
            if (*name == "Net/EnableEventSounds")
                found.eventSounds = *value != 0;
        } else if (*type == stringSetting) {
            const auto length = reader.card(4);
            const auto value = length ? reader.text(*length) : std::nullopt;
            if (!value)
                return found;
            if (*name == "Net/SoundThemeName")
                found.themeName = std::string(*value);
        } else if (*type != colourSetting || !reader.skip(8)) {
            return found;
        }
    }
    return found;
}

} // namespace karvell
