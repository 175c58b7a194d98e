// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/x11_bell.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <memory>
#include <string>

namespace karvell {

bool serverBellAudible(Display* display)
{
    const std::unique_ptr<XkbDescRec, void (*)(XkbDescPtr)> keyboard(
        XkbAllocKeyboard(), [](XkbDescPtr description) { XkbFreeKeyboard(description, XkbAllComponentsMask, True); });
    if (!keyboard || XkbGetControls(display, XkbControlsEnabledMask, keyboard.get()) != Success
        || keyboard->ctrls == nullptr)
        return true;
    return (keyboard->ctrls->enabled_ctrls & XkbAudibleBellMask) != 0;
}

SoundSettings desktopSoundSettings(Display* display)
{
    const std::string selection = "_XSETTINGS_S" + std::to_string(DefaultScreen(display));
    const Window manager = XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False));
    if (manager == None)
        return {};
    const Atom settings = XInternAtom(display, "_XSETTINGS_SETTINGS", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // A manager that has just gone leaves no window to read: the read fails
    // and the settings stay empty.
    if (XGetWindowProperty(
            display, manager, settings, 0, 0x10000, False, settings, &type, &format, &count, &left, &data)
        != Success)
        return {};
    const std::unique_ptr<unsigned char, int (*)(void*)> property(data, XFree);
    if (type != settings || format != 8 || data == nullptr)
        return {};
    return parseSoundSettings({data, count});
}

void announceBell(Display* display)
{
    XkbBellEvent(display, None, 0, None);
    XFlush(display);
}

} // namespace karvell
