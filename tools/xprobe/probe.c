// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#define _POSIX_C_SOURCE 200809L

#include "probe.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

/* Only one probe runs in a process; Xlib's error handler takes no context. */
static struct Probe* errorsCountedFor;

long probeNowMs(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

/* Windows may go before their damage is created or destroyed, and input-only
 * ones take no damage at all; the commands that care read the count. */
static int countXError(Display* display, XErrorEvent* event)
{
    (void)display;
    (void)event;
    if (errorsCountedFor)
        ++errorsCountedFor->xErrors;
    return 0;
}

int probeOpen(struct Probe* probe)
{
    memset(probe, 0, sizeof *probe);
    probe->display = XOpenDisplay(NULL);
    if (probe->display == NULL) {
        fprintf(stderr, "xprobe: cannot open the display\n");
        return -1;
    }
    Display* display = probe->display;
    errorsCountedFor = probe;
    XSetErrorHandler(countXError);
    probe->root = DefaultRootWindow(display);

    int opcode, errorBase, major = XkbMajorVersion, minor = XkbMinorVersion, damageErrorBase, xtest[4];
    if (!XkbQueryExtension(display, &opcode, &probe->xkbEventBase, &errorBase, &major, &minor)
        || !XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask)
        || !XDamageQueryExtension(display, &probe->damageEventBase, &damageErrorBase)
        || !XTestQueryExtension(display, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
        fprintf(stderr, "xprobe: the X server lacks XKB, DAMAGE or XTEST\n");
        return -1;
    }
    probe->wmProtocols = XInternAtom(display, "WM_PROTOCOLS", False);
    probe->netWmPing = XInternAtom(display, "_NET_WM_PING", False);
    /* Made before the root is watched, so that the probe never takes its own
     * window for a client's. */
    probe->timeWindow = XCreateSimpleWindow(display, probe->root, -1, -1, 1, 1, 0, 0, 0);
    XSelectInput(display, probe->timeWindow, PropertyChangeMask);
    /* StructureNotify too, for the answers to pings, which clients send to the root. */
    XSelectInput(display, probe->root, StructureNotifyMask | SubstructureNotifyMask | PropertyChangeMask);
    probeDrain(probe);
    return 0;
}

void probeClose(struct Probe* probe)
{
    XCloseDisplay(probe->display);
    errorsCountedFor = NULL;
}

static void countRepaint(struct Probe* probe, const XDamageNotifyEvent* damage)
{
    if (probe->watched == None || damage->drawable != probe->watched)
        return;
    ++probe->repaints;
    probe->lastRepaintMs = probeNowMs();
    if (probe->trace)
        fprintf(stderr, "%ld repaint %dx%d+%d+%d\n", probe->lastRepaintMs, damage->area.width, damage->area.height,
            damage->area.x, damage->area.y);
}

/* Every window a new client makes is watched from its creation, so that no
 * drawing can come before the watch; the damage objects last as long as the
 * connection. Raw rectangles need no acknowledgement. */
static void catchNewWindow(struct Probe* probe, const XEvent* event)
{
    if (event->type == CreateNotify && event->xcreatewindow.parent == probe->root) {
        XDamageCreate(probe->display, event->xcreatewindow.window, XDamageReportRawRectangles);
    } else if (event->type == MapNotify && event->xmap.event == probe->root && probe->watched == None
        && !event->xmap.override_redirect) {
        probe->watched = event->xmap.window;
        if (probe->trace)
            fprintf(stderr, "%ld map 0x%lx\n", probeNowMs(), (unsigned long)probe->watched);
    }
}

static void handle(struct Probe* probe, XEvent* event)
{
    if (event->type == probe->xkbEventBase && ((XkbEvent*)event)->any.xkb_type == XkbBellNotify)
        ++probe->bells;
    else if (event->type == probe->damageEventBase + XDamageNotify)
        countRepaint(probe, (const XDamageNotifyEvent*)event);
    else if (event->type == ClientMessage && event->xclient.format == 32
        && event->xclient.message_type == probe->wmProtocols && (Atom)event->xclient.data.l[0] == probe->netWmPing)
        probe->lastPong = (Time)event->xclient.data.l[1];
    else if (probe->watchNewWindows)
        catchNewWindow(probe, event);
}

void probeDrain(struct Probe* probe)
{
    XSync(probe->display, False);
    while (XPending(probe->display)) {
        XEvent event;
        XNextEvent(probe->display, &event);
        handle(probe, &event);
    }
}

void probePump(struct Probe* probe, long ms, long stopAbove)
{
    const long end = probeNowMs() + ms;
    for (;;) {
        probeDrain(probe);
        if (stopAbove >= 0 && probe->repaints > stopAbove)
            return;
        const long left = end - probeNowMs();
        if (left <= 0)
            return;
        struct pollfd connection = {.fd = ConnectionNumber(probe->display), .events = POLLIN};
        poll(&connection, 1, (int)left);
    }
}

Time probeServerTime(struct Probe* probe)
{
    const Atom name = XInternAtom(probe->display, "_XPROBE_CLOCK", False);
    XChangeProperty(probe->display, probe->timeWindow, name, XA_STRING, 8, PropModeAppend, NULL, 0);
    XEvent event;
    XWindowEvent(probe->display, probe->timeWindow, PropertyChangeMask, &event);
    return event.xproperty.time;
}

int probeWatchedOrigin(struct Probe* probe, int* x, int* y)
{
    Window child;
    if (probe->watched == None
        || !XTranslateCoordinates(probe->display, probe->watched, probe->root, 0, 0, x, y, &child))
        return -1;
    return 0;
}
