// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "app/platform_choice.h"

#include <algorithm>

namespace karvell {
namespace {

bool isOption(const char* argument, std::string_view name)
{
    if (argument == nullptr || argument[0] != '-')
        return false;
    // The toolkit reads its options with one dash or two.
    std::string_view text(argument + 1);
    if (text.starts_with('-'))
        text.remove_prefix(1);
    return text == name;
}

} // namespace

bool hasOption(std::span<char* const> arguments, std::string_view name)
{
    return std::ranges::any_of(arguments, [name](const char* argument) { return isOption(argument, name); });
}

std::string_view optionValue(std::span<char* const> arguments, std::string_view name)
{
    const auto option
        = std::ranges::find_if(arguments, [name](const char* argument) { return isOption(argument, name); });
    if (option == arguments.end() || option + 1 == arguments.end() || *(option + 1) == nullptr)
        return {};
    return *(option + 1);
}

std::optional<std::string> preferredPlatform(const SessionEnvironment& session, std::span<char* const> arguments)
{
    if (!session.chosenPlatform.empty() || hasOption(arguments, "platform"))
        return std::nullopt;
    if (!session.display.empty() || hasOption(arguments, "display"))
        return "xcb";
    if (!session.waylandDisplay.empty())
        return "wayland";
    return std::nullopt;
}

} // namespace karvell
