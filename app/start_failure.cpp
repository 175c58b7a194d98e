// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "app/start_failure.h"

#include <algorithm>

namespace karvell {
namespace {

// What the toolkit's X11 and Wayland platforms, and its plugin loader, say.
constexpr std::string_view noXDisplay = "could not connect to display";
constexpr std::string_view noWaylandDisplay = "Failed to create wl_display";
constexpr std::string_view noSuchPlatform = "Could not find the Qt platform plugin \"";

std::optional<std::string_view> find(std::span<const std::string> messages, std::string_view text)
{
    const auto found = std::ranges::find_if(
        messages, [text](const std::string& message) { return message.find(text) != std::string::npos; });
    if (found == messages.end())
        return std::nullopt;
    return std::string_view(*found);
}

std::string xDisplayLine(const StartRequest& request)
{
    const std::string_view display = request.session.display;
    if (!request.displayOption.empty())
        return "no X display could be opened at " + std::string(request.displayOption)
            + ", named by -display: name a running X server that this user may use";
    if (!display.empty())
        return "no X display could be opened at DISPLAY=" + std::string(display)
            + ": is the X server running, and may this user use it?";
    if (request.session.waylandDisplay.empty())
        return "no display: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set; start it in a desktop session";
    return "no X display: DISPLAY is not set; leave the platform to the program to run on Wayland";
}

std::string waylandDisplayLine(const StartRequest& request)
{
    const std::string_view display = request.session.waylandDisplay;
    if (display.empty())
        return "no Wayland display: WAYLAND_DISPLAY is not set; start it in a Wayland session";
    return "no Wayland display could be opened at WAYLAND_DISPLAY=" + std::string(display)
        + ": is the compositor running?";
}

std::string platformLine(const StartRequest& request, std::string_view message)
{
    std::string_view name = message.substr(message.find(noSuchPlatform) + noSuchPlatform.size());
    name = name.substr(0, name.find('"'));
    const std::string_view source = !request.platformOption.empty() ? "-platform" : "QT_QPA_PLATFORM";
    return "there is no platform \"" + std::string(name) + "\" (named by " + std::string(source)
        + "): name xcb for X11 or wayland for Wayland, or none";
}

} // namespace

std::optional<std::string> explainFailedStart(const StartRequest& request, std::span<const std::string> toolkitMessages)
{
    if (const auto message = find(toolkitMessages, noSuchPlatform))
        return platformLine(request, *message);
    if (find(toolkitMessages, noXDisplay))
        return xDisplayLine(request);
    if (find(toolkitMessages, noWaylandDisplay))
        return waylandDisplayLine(request);
    return std::nullopt;
}

std::string noFontLine()
{
    return "no font to draw the window with: fontconfig finds none; install fonts-liberation2";
}

} // namespace karvell
