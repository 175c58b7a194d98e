// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace karvell {

// What the program knows of its session when it starts: the display
// variables and the platform the user may have chosen.
struct SessionEnvironment {
    std::string_view display; // DISPLAY
    std::string_view waylandDisplay; // WAYLAND_DISPLAY
    std::string_view chosenPlatform; // QT_QPA_PLATFORM
};

// Whether the command line gives the toolkit's option, "-name" or "--name".
bool hasOption(std::span<char* const> arguments, std::string_view name);

// The value the command line gives the toolkit's option, as "-name VALUE" or
// "--name VALUE"; empty where it gives none.
std::string_view optionValue(std::span<char* const> arguments, std::string_view name);

// The toolkit platform the program asks for, or none to leave the choice to
// the toolkit. Where an X display exists, on X11 or beside a Wayland
// compositor (Xwayland), the program runs on it: there the window opens at
// its stored place with its fixed frame and the bell is the X server's. A
// Wayland session without one is met natively, and an X display named with
// -display is an X display too. A platform the user chose, through
// QT_QPA_PLATFORM or -platform, always wins.
std::optional<std::string> preferredPlatform(const SessionEnvironment& session, std::span<char* const> arguments);

} // namespace karvell
