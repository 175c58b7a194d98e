// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

// The names of the window and its controls. Every layout gives its controls
// these names, and the code reaches each control by its name; the roles are
// the same in every build.
namespace karvell::names {

inline constexpr std::string_view window = "Form1";
inline constexpr std::string_view startButton = "Command1";
inline constexpr std::string_view fineButton = "Command2";
// The reels, from left to right.
inline constexpr std::string_view leftReel = "Label1";
inline constexpr std::string_view middleReel = "Label2";
inline constexpr std::string_view rightReel = "Label3";
inline constexpr std::string_view title = "Label4";
inline constexpr std::string_view credit = "Label5";
inline constexpr std::string_view winPicture = "Image1";

} // namespace karvell::names
