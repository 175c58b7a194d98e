// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/x11_bell.h"

#include "desktop/bell_route.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <memory>
#include <string>

namespace karvell {
namespace {

Display* xDisplay()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->display();
}

// XKB's AudibleBell: on until a desktop takes the bell over, and on where the
// server has no XKB.
bool serverBellAudible(Display* display)
{
    const std::unique_ptr<XkbDescRec, void (*)(XkbDescPtr)> keyboard(
        XkbAllocKeyboard(), [](XkbDescPtr description) { XkbFreeKeyboard(description, XkbAllComponentsMask, True); });
    if (!keyboard || XkbGetControls(display, XkbControlsEnabledMask, keyboard.get()) != Success
        || keyboard->ctrls == nullptr)
        return true;
    return (keyboard->ctrls->enabled_ctrls & XkbAudibleBellMask) != 0;
}

// A property of another client's, of the type and format asked, which may go
// at any moment: then nothing is read.
struct Property {
    std::unique_ptr<unsigned char, int (*)(void*)> data{nullptr, XFree};
    unsigned long count = 0;
};

Property readProperty(Display* display, Window window, Atom property, Atom type, int format)
{
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    Property read;
    if (XGetWindowProperty(
            display, window, property, 0, 0x10000, False, type, &actualType, &actualFormat, &read.count, &left, &data)
        != Success)
        return {};
    read.data.reset(data);
    if (actualType != type || actualFormat != format || data == nullptr)
        return {};
    return read;
}

std::string byteProperty(Display* display, Window window, Atom property, Atom type)
{
    const Property read = readProperty(display, window, property, type, 8);
    return read.data ? std::string(reinterpret_cast<const char*>(read.data.get()), read.count) : std::string();
}

// The window manager's name, as it gives it on its check window.
std::string windowManagerName(Display* display)
{
    const Property check = readProperty(
        display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), XA_WINDOW, 32);
    if (!check.data || check.count != 1)
        return {};
    // Xlib hands 32-bit items as longs.
    const auto manager = static_cast<Window>(*reinterpret_cast<const unsigned long*>(check.data.get()));
    return byteProperty(
        display, manager, XInternAtom(display, "_NET_WM_NAME", False), XInternAtom(display, "UTF8_STRING", False));
}

SoundSettings desktopSoundSettings(Display* display)
{
    const std::string selection = "_XSETTINGS_S" + std::to_string(DefaultScreen(display));
    const Window manager = XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False));
    if (manager == None)
        return {};
    const Atom settings = XInternAtom(display, "_XSETTINGS_SETTINGS", False);
    // A manager that has just gone leaves no window to read: the settings
    // stay empty.
    const std::string property = byteProperty(display, manager, settings, settings);
    return parseSoundSettings({reinterpret_cast<const std::uint8_t*>(property.data()), property.size()});
}

} // namespace

std::optional<X11Bell> readX11Bell()
{
    Display* display = xDisplay();
    if (display == nullptr)
        return std::nullopt;
    return X11Bell{
        .desktopPlaysBell = !serverBellAudible(display) || playsBellWithServerSoundOn(windowManagerName(display)),
        .settings = desktopSoundSettings(display)};
}

void announceX11Bell()
{
    Display* display = xDisplay();
    if (display == nullptr)
        return;
    XkbBellEvent(display, None, 0, None);
    XFlush(display);
}

} // namespace karvell
