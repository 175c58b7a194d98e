// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "app/platform_choice.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace karvell {

// How the user named the display and the platform: the session's variables,
// and the values of the toolkit's -display and -platform options.
struct StartRequest {
    SessionEnvironment session;
    std::string_view displayOption;
    std::string_view platformOption;
};

// A failed start told in one line, naming what is missing and what to do,
// from what the toolkit said as it gave up: no X display, no Wayland display,
// a platform that does not exist. None where the toolkit's words are all
// there is to go on.
std::optional<std::string> explainFailedStart(
    const StartRequest& request, std::span<const std::string> toolkitMessages);

// The one line for a Wayland start that can reach no compositor whatever
// runs: the toolkit is to use Wayland, no socket was handed over
// (WAYLAND_SOCKET), and WAYLAND_DISPLAY names one in the runtime folder while
// XDG_RUNTIME_DIR names none. None where the start may yet succeed.
std::optional<std::string> unreachableWaylandLine(
    const StartRequest& request, std::string_view runtimeFolder, std::string_view handedSocket);

// The one line for a system on which fontconfig finds no font at all.
std::string noFontLine();

// The one line for a session bus at this address that takes connections but
// never answers: the game starts without it.
std::string silentBusLine(std::string_view address);

// Each line is in the user's language (desktop/translations.h).

} // namespace karvell
