// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#define _POSIX_C_SOURCE 200809L

#include "window_watch.h"

#include <X11/extensions/XTest.h>
#include <poll.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

// Follows one X client from outside: watchOpen connects and asks for news of the root's children,
// and drain passes each waiting event to handle, which picks the client and counts its damage in
// the shared WindowWatch. Those counts move only while watchPumpUntil runs, after watchOpen has
// succeeded. The pointer functions send input over the same connection. Times are whole
// milliseconds of a clock that setting the date does not move: 2 s and 345678901 ns give 2345.
long watchNowMs(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

/* Windows may go before their damage is created or destroyed, and input-only
 * ones take no damage at all; neither matters here. */
static int ignoreXError(Display* display, XErrorEvent* event)
{
    (void)display;
    (void)event;
    return 0;
}

int watchOpen(struct WindowWatch* watch)
{
    // This clears trace as well, so a caller that wants tracing sets it after opening.
    memset(watch, 0, sizeof *watch);
    watch->display = XOpenDisplay(NULL);
    if (watch->display == NULL) {
        fprintf(stderr, "cannot open the display\n");
        return -1;
    }
    // Xlib's default handler would end the process on such an error. The handler holds for the
    // whole process, not just this display.
    XSetErrorHandler(ignoreXError);
    watch->root = DefaultRootWindow(watch->display);
    int damageErrorBase, xtest[4];
    if (!XDamageQueryExtension(watch->display, &watch->damageEventBase, &damageErrorBase)
        || !XTestQueryExtension(watch->display, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
        fprintf(stderr, "the X server lacks DAMAGE or XTEST\n");
        return -1;
    }
    XSelectInput(watch->display, watch->root, SubstructureNotifyMask);
    // The round trip ensures the selection is in force on return, so a client started afterwards
    // cannot create a window unseen.
    XSync(watch->display, False);
    return 0;
}

static void handle(struct WindowWatch* watch, const XEvent* event)
{
    /* Every window the client makes is watched from its creation, so that no
     * drawing can come before the watch; the damage objects last as long as
     * the connection. Raw rectangles need no acknowledgement. */
    if (event->type == CreateNotify && event->xcreatewindow.parent == watch->root) {
        XDamageCreate(watch->display, event->xcreatewindow.window, XDamageReportRawRectangles);
    } else if (event->type == MapNotify && event->xmap.event == watch->root && watch->client == None
        && !event->xmap.override_redirect) {
        watch->client = event->xmap.window;
        if (watch->trace)
            fprintf(stderr, "%ld map 0x%lx\n", watchNowMs(), (unsigned long)watch->client);
    } else if (event->type == watch->damageEventBase + XDamageNotify) {
        const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)event;
        if (watch->client != None && damage->drawable == watch->client) {
            // Counts reported rectangles, not frames: one redraw may add several.
            ++watch->repaints;
            watch->lastRepaintMs = watchNowMs();
            if (watch->trace)
                fprintf(stderr, "%ld repaint %dx%d+%d+%d\n", watch->lastRepaintMs, damage->area.width,
                    damage->area.height, damage->area.x, damage->area.y);
        }
    }
}

static void drain(struct WindowWatch* watch)
{
    // Fetches the events the server has already sent, and flushes requests still queued here.
    XSync(watch->display, False);
    while (XPending(watch->display)) {
        XEvent event;
        XNextEvent(watch->display, &event);
        handle(watch, &event);
    }
}

void watchPumpUntil(struct WindowWatch* watch, long ms, long stopAbove)
{
    const long end = watchNowMs() + ms;
    for (;;) {
        drain(watch);
        // Tested after draining and before the time, so with stopAbove 4 a fifth repaint already
        // waiting returns at once, even when ms is 0.
        if (stopAbove >= 0 && watch->repaints > stopAbove)
            return;
        const long left = end - watchNowMs();
        if (left <= 0)
            return;
        struct pollfd connection = {.fd = ConnectionNumber(watch->display), .events = POLLIN};
        // An early wake only costs another turn, since the time left is worked out afresh from the
        // fixed end.
        poll(&connection, 1, (int)left);
    }
}

int watchClientOrigin(struct WindowWatch* watch, int* x, int* y)
{
    Window child;
    if (watch->client == None || !XTranslateCoordinates(watch->display, watch->client, watch->root, 0, 0, x, y, &child))
        return -1;
    return 0;
}

void watchMovePointer(struct WindowWatch* watch, int x, int y)
{
    XTestFakeMotionEvent(watch->display, DefaultScreen(watch->display), x, y, CurrentTime);
    XSync(watch->display, False);
}

void watchButton(struct WindowWatch* watch, int down)
{
    // A click takes two calls, down and then up.
    XTestFakeButtonEvent(watch->display, 1, down ? True : False, CurrentTime);
    XSync(watch->display, False);
}
