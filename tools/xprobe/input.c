// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "input.h"

#include <X11/extensions/XTest.h>
#include <string.h>

// XTEST calls only queue requests in Xlib's buffer, so each sender here ends with XSync, which
// returns once the server has processed them. Its False keeps events already queued, such as
// damage reports, for the probe to count.
void movePointer(Display* display, int x, int y)
{
    XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
    XSync(display, False);
}

void pressButton(Display* display, int down)
{
    XTestFakeButtonEvent(display, 1, down ? True : False, CurrentTime);
    XSync(display, False);
}

void clickBurst(Display* display, long count)
{
    for (long i = 0; i < count; ++i) {
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
    }
    // Synced once after the loop, so that no round trip parts a press from its release.
    XSync(display, False);
}

KeySym keySymNamed(const char* name)
{
    // Case matters: "alt" becomes Alt_L, but "Alt" is looked up as it stands.
    const char* keysym = strcmp(name, "alt") == 0 ? "Alt_L"
        : strcmp(name, "shift") == 0              ? "Shift_L"
        : strcmp(name, "ctrl") == 0               ? "Control_L"
                                                  : name;
    return XStringToKeysym(keysym);
}

KeyCode keyCodeNamed(Display* display, const char* name)
{
    const KeySym sym = keySymNamed(name);
    return sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
}

void pressKey(Display* display, KeyCode code, int down)
{
    XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
    XSync(display, False);
}
