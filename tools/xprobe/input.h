// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

/*
 * A user's pointer and keys, sent through XTEST as the server's own devices
 * would send them.
 */
#ifndef XPROBE_INPUT_H
#define XPROBE_INPUT_H

#include <X11/Xlib.h>

void movePointer(Display* display, int x, int y);

/* The pointer's first button goes down (down != 0) or comes up. */
void pressButton(Display* display, int down);

/* Count clicks of the first button, sent at once without a wait between. */
void clickBurst(Display* display, long count);

/* A key by its name: a keysym's, or alt, shift or ctrl for the left one.
 * NoSymbol, or the key code 0, for a name no key has. */
KeySym keySymNamed(const char* name);
KeyCode keyCodeNamed(Display* display, const char* name);

/* One key goes down (down != 0) or comes up. */
void pressKey(Display* display, KeyCode code, int down);

#endif
