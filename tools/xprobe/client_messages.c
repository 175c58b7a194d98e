// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "client_messages.h"

#include <string.h>

static XClientMessageEvent message(struct Probe* probe, Window window, const char* type, const long values[5])
{
    XClientMessageEvent event;
    memset(&event, 0, sizeof event);
    event.type = ClientMessage;
    event.window = window;
    event.message_type = XInternAtom(probe->display, type, False);
    // Format 32 means five 32-bit items: Xlib holds each in a long, but only its low 32 bits
    // travel.
    event.format = 32;
    for (int i = 0; i < 5; ++i)
        event.data.l[i] = values[i];
    return event;
}

Time sendWmProtocol(struct Probe* probe, Window window, const char* protocol)
{
    const Time stamp = probeServerTime(probe);
    /* The window in the third value is what a ping's answer names; other
     * protocols leave it unread. */
    const long values[5] = {(long)XInternAtom(probe->display, protocol, False), (long)stamp, (long)window, 0, 0};
    XEvent event = {.xclient = message(probe, window, "WM_PROTOCOLS", values)};
    // With an empty mask the event goes to the client that created the window, whatever events it
    // has selected.
    XSendEvent(probe->display, window, False, NoEventMask, &event);
    // The round trip has the server process the send, and report any error, before the caller goes
    // on.
    XSync(probe->display, False);
    return stamp;
}

void sendToRoot(struct Probe* probe, Window window, const char* type, const long values[5])
{
    XEvent event = {.xclient = message(probe, window, type, values)};
    // The event still names the window concerned; only its destination is the root, where the
    // window manager selects SubstructureRedirect.
    XSendEvent(probe->display, probe->root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(probe->display, False);
}
