// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "app/start_failure.h"

#include "desktop/translations.h"

#include <QString>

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

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The lines name the variables, options and packages as the user types them;
// translators keep those words as they stand.
std::string xDisplayLine(const StartRequest& request)
{
    const std::string_view display = request.session.display;
    if (!request.displayOption.empty())
        //: %1 is the X display named by the -display option.
        return translated("StartFailure",
            "no X display could be opened at %1, named by -display: name a running X server that this user may use")
            .arg(fromView(request.displayOption))
            .toStdString();
    if (!display.empty())
        //: %1 is the X display that DISPLAY names.
        return translated("StartFailure",
            "no X display could be opened at DISPLAY=%1: is the X server running, and may this user use it?")
            .arg(fromView(display))
            .toStdString();
    if (request.session.waylandDisplay.empty())
        return translated("StartFailure",
            "no display: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set; start it in a desktop session")
            .toStdString();
    return translated(
        "StartFailure", "no X display: DISPLAY is not set; leave the platform to the program to run on Wayland")
        .toStdString();
}

std::string waylandDisplayLine(const StartRequest& request)
{
    const std::string_view display = request.session.waylandDisplay;
    if (display.empty())
        return translated(
            "StartFailure", "no Wayland display: WAYLAND_DISPLAY is not set; start it in a Wayland session")
            .toStdString();
    //: %1 is the Wayland display that WAYLAND_DISPLAY names.
    return translated(
        "StartFailure", "no Wayland display could be opened at WAYLAND_DISPLAY=%1: is the compositor running?")
        .arg(fromView(display))
        .toStdString();
}

std::string platformLine(const StartRequest& request, std::string_view message)
{
    std::string_view name = message.substr(message.find(noSuchPlatform) + noSuchPlatform.size());
    name = name.substr(0, name.find('"'));
    const std::string_view source = !request.platformOption.empty() ? "-platform" : "QT_QPA_PLATFORM";
    //: %1 is the platform's name as the user gave it; %2 is where it was
    //: given: the -platform option or the QT_QPA_PLATFORM variable.
    return translated(
        "StartFailure", "there is no platform \"%1\" (named by %2): name xcb for X11 or wayland for Wayland, or none")
        .arg(fromView(name), fromView(source))
        .toStdString();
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

std::optional<std::string> unreachableWaylandLine(
    const StartRequest& request, std::string_view runtimeFolder, std::string_view handedSocket)
{
    // A list such as "wayland;xcb" falls back to the next platform.
    const std::string_view platform
        = !request.platformOption.empty() ? request.platformOption : request.session.chosenPlatform;
    // libwayland takes an absolute WAYLAND_DISPLAY as the socket's own path.
    if (platform != "wayland" || !handedSocket.empty() || request.session.waylandDisplay.starts_with('/')
        || !runtimeFolder.empty())
        return std::nullopt;
    return waylandDisplayLine(request);
}

std::string noFontLine()
{
    return translated(
        "StartFailure", "no font to draw the window with: fontconfig finds none; install fonts-liberation2")
        .toStdString();
}

std::string silentBusLine(std::string_view address)
{
    //: %1 is the session bus's address, DBUS_SESSION_BUS_ADDRESS's value.
    return translated("StartFailure",
        "the session bus does not answer (DBUS_SESSION_BUS_ADDRESS=%1); the game starts without it, so screen "
        "readers cannot read its window")
        .arg(fromView(address))
        .toStdString();
}

} // namespace karvell
