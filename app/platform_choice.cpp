// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "app/platform_choice.h"

#include <algorithm>

namespace karvell {
namespace {

bool namesPlatform(std::string_view argument)
{
    // The toolkit reads its options with one dash or two.
    return argument == "-platform" || argument == "--platform";
}

} // namespace

std::optional<std::string> preferredPlatform(const SessionEnvironment& session, std::span<char* const> arguments)
{
    const bool chosen = !session.chosenPlatform.empty() || std::ranges::any_of(arguments, [](const char* argument) {
        return argument != nullptr && namesPlatform(argument);
    });
    if (chosen)
        return std::nullopt;
    if (!session.display.empty())
        return "xcb";
    if (!session.waylandDisplay.empty())
        return "wayland";
    return std::nullopt;
}

} // namespace karvell
