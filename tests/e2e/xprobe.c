// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

/*
 * The end-to-end tests' one connection to the X server. It reads commands,
 * one a line, on standard input and answers each with one line on standard
 * output: "ok ..." or "err ...". Through it the driver acts as a user would,
 * with real pointer and key events (XTEST), and observes only what the server
 * itself holds: window properties, geometry, pixels, repaints (DAMAGE) and
 * bells (XKB bell notifications).
 *
 * Commands (W is a window id, decimal or 0x-hex; "root" names the root):
 *   wait-wm MS                  until a window manager announces itself
 *   wait-client PID MS          until a managed, viewable window of PID, then
 *                               briefly for its frame extents
 *   clients                     the window manager's client list
 *   viewable                    the root's viewable children
 *   active                      the active window
 *   title W                     _NET_WM_NAME, else WM_NAME
 *   geom W                      client x y on the root, width height, frame extents l r t b
 *   frame W                     x y width height of the root's child that holds W
 *   size-hints W                min w h, max w h (0 where not set)
 *   atoms W PROP                the names in an atom-list property
 *   cards W PROP                the values of a 32-bit property
 *   icons W                     per _NET_WM_ICON image: WxH opaque orange corners-clear
 *   stats W X Y WIDTH HEIGHT    pixel counts in a rectangle: total dark orange grey hash
 *   grab W X Y WIDTH HEIGHT F   writes the rectangle as a binary PPM to file F
 *   move X Y / down / up        the pointer, in root coordinates, and its first button
 *   click X Y                   move, press and release
 *   burst X Y N                 N clicks sent at once
 *   key COMBO                   e.g. "space", "Tab", "alt+F4"
 *   resize W WIDTH HEIGHT       XResizeWindow
 *   net-resize W WIDTH HEIGHT   _NET_MOVERESIZE_WINDOW with width and height only
 *   maximise W                  _NET_WM_STATE add both maximised states
 *   net-close W                 _NET_CLOSE_WINDOW, as a task bar asks to close
 *   delete W                    WM_PROTOCOLS / WM_DELETE_WINDOW client message
 *   ping W MS                   _NET_WM_PING, and the wait for its answer: once
 *                               it comes, the client has handled every event
 *                               the server sent it before
 *   watch W                     start counting repaints (DAMAGE) of W
 *   settle FIRST_MS QUIET_MS    wait up to FIRST_MS for a repaint after the last
 *                               input or request, then until none for QUIET_MS;
 *                               answers the count of damage reports since it
 *   quiet MS                    count repaints over MS milliseconds
 *   bells                       bells rung since start
 */
#define _POSIX_C_SOURCE 200809L

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static Display* dpy;
static Window root;
static Window timeWindow; /* an unmapped window of the probe's own, for reading the server's time */
static int xkbEventBase;
static int damageEventBase;
static Damage damage;
static long bells;
static long repaints;
static long repaintsBeforeAct; /* the count when the last input or request went out */
static int xErrors;
static Time lastPong; /* the timestamp of the last _NET_WM_PING a client answered */

static int onXError(Display* display, XErrorEvent* event)
{
    (void)display;
    (void)event;
    ++xErrors;
    return 0;
}

static void reply(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
    putchar('\n');
    fflush(stdout);
}

static long nowMs(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

static void handle(XEvent* event)
{
    if (event->type == xkbEventBase && ((XkbEvent*)event)->any.xkb_type == XkbBellNotify)
        ++bells;
    else if (damage && event->type == damageEventBase + XDamageNotify)
        ++repaints;
    else if (event->type == ClientMessage && event->xclient.format == 32
        && event->xclient.message_type == XInternAtom(dpy, "WM_PROTOCOLS", False)
        && (Atom)event->xclient.data.l[0] == XInternAtom(dpy, "_NET_WM_PING", False))
        lastPong = (Time)event->xclient.data.l[1];
}

static void drain(void)
{
    XSync(dpy, False);
    while (XPending(dpy)) {
        XEvent event;
        XNextEvent(dpy, &event);
        handle(&event);
    }
}

/* Handles events for up to ms milliseconds; stops early once repaints passes
 * the given count (-1 for never). */
static void pump(long ms, long stopAbove)
{
    const long end = nowMs() + ms;
    for (;;) {
        drain();
        if (stopAbove >= 0 && repaints > stopAbove)
            return;
        const long left = end - nowMs();
        if (left <= 0)
            return;
        struct pollfd fd = {.fd = ConnectionNumber(dpy), .events = POLLIN};
        poll(&fd, 1, (int)left);
    }
}

/* Called before every input event or request whose repaint "settle" awaits:
 * a repaint may arrive before "settle" is even read, and must still count. */
static void markAct(void)
{
    drain();
    repaintsBeforeAct = repaints;
}

/* The server's time now, as the timestamp of a property change on the probe's
 * own window: managers ignore, or complain of, requests that carry none. */
static Time serverTime(void)
{
    const Atom name = XInternAtom(dpy, "_XPROBE_CLOCK", False);
    XChangeProperty(dpy, timeWindow, name, XA_STRING, 8, PropModeAppend, NULL, 0);
    XEvent event;
    XWindowEvent(dpy, timeWindow, PropertyChangeMask, &event);
    return event.xproperty.time;
}

static Window parseWindow(const char* text)
{
    if (text == NULL)
        return None;
    if (strcmp(text, "root") == 0)
        return root;
    return (Window)strtoul(text, NULL, 0);
}

/* A property's items, 32-bit ones as longs as Xlib returns them; free with XFree. */
static unsigned char* property(Window window, const char* name, Atom type, int* format, unsigned long* count)
{
    Atom actualType;
    unsigned long after;
    unsigned char* data = NULL;
    *count = 0;
    *format = 0;
    if (XGetWindowProperty(dpy, window, XInternAtom(dpy, name, False), 0, 1L << 24, False, type, &actualType, format,
            count, &after, &data)
            != Success
        || actualType == None) {
        if (data)
            XFree(data);
        return NULL;
    }
    return data;
}

static int clientList(Window** windows)
{
    int format;
    unsigned long count;
    *windows = (Window*)property(root, "_NET_CLIENT_LIST", XA_WINDOW, &format, &count);
    return (int)count;
}

static long cardinalOf(Window window, const char* name)
{
    int format;
    unsigned long count;
    long* data = (long*)property(window, name, AnyPropertyType, &format, &count);
    const long value = (data && count > 0 && format == 32) ? data[0] : -1;
    if (data)
        XFree(data);
    return value;
}

static int isViewable(Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(dpy, window, &attributes) && attributes.map_state == IsViewable;
}

static int frameExtents(Window window, long extents[4])
{
    int format;
    unsigned long count;
    long* data = (long*)property(window, "_NET_FRAME_EXTENTS", XA_CARDINAL, &format, &count);
    const int found = data && count == 4;
    for (int i = 0; i < 4; ++i)
        extents[i] = found ? data[i] : 0;
    if (data)
        XFree(data);
    return found;
}

static void waitWm(long ms)
{
    const long end = nowMs() + ms;
    while (nowMs() < end) {
        const long check = cardinalOf(root, "_NET_SUPPORTING_WM_CHECK");
        if (check > 0) {
            reply("ok 0x%lx", (unsigned long)check);
            return;
        }
        pump(20, -1);
    }
    reply("err no window manager after %ld ms", ms);
}

static Window viewableClientOf(long pid)
{
    Window* windows = NULL;
    Window found = None;
    const int count = clientList(&windows);
    for (int i = 0; i < count && found == None; ++i)
        if (cardinalOf(windows[i], "_NET_WM_PID") == pid && isViewable(windows[i]))
            found = windows[i];
    if (windows)
        XFree(windows);
    return found;
}

/* A manager may set the frame extents a little after it shows the window, or
 * never; the wait for them is short, and what the frame then is the driver
 * judges. */
#define EXTENTS_GRACE_MS 1000

static void waitClient(long pid, long ms)
{
    const long end = nowMs() + ms;
    Window found = None;
    while ((found = viewableClientOf(pid)) == None && nowMs() < end)
        pump(20, -1);
    if (found == None) {
        reply("err no window of process %ld after %ld ms", pid, ms);
        return;
    }
    const long extentsEnd = nowMs() + EXTENTS_GRACE_MS;
    long extents[4];
    while (!frameExtents(found, extents) && nowMs() < extentsEnd)
        pump(20, -1);
    reply("ok 0x%lx", (unsigned long)found);
}

static void listClients(void)
{
    Window* windows = NULL;
    const int count = clientList(&windows);
    printf("ok");
    for (int i = 0; i < count; ++i)
        printf(" 0x%lx", (unsigned long)windows[i]);
    reply("");
    if (windows)
        XFree(windows);
}

static void listViewable(void)
{
    Window rootReturn, parent, *children = NULL;
    unsigned int count = 0;
    XQueryTree(dpy, root, &rootReturn, &parent, &children, &count);
    printf("ok");
    for (unsigned int i = 0; i < count; ++i)
        if (isViewable(children[i]))
            printf(" 0x%lx", (unsigned long)children[i]);
    reply("");
    if (children)
        XFree(children);
}

static void title(Window window)
{
    int format;
    unsigned long count;
    char* text = (char*)property(window, "_NET_WM_NAME", XInternAtom(dpy, "UTF8_STRING", False), &format, &count);
    if (text == NULL)
        text = (char*)property(window, "WM_NAME", XA_STRING, &format, &count);
    reply("ok %.*s", (int)count, text ? text : "");
    if (text)
        XFree(text);
}

static void geometry(Window window)
{
    XWindowAttributes attributes;
    Window child;
    int x = 0, y = 0;
    long extents[4];
    if (!XGetWindowAttributes(dpy, window, &attributes)
        || !XTranslateCoordinates(dpy, window, root, 0, 0, &x, &y, &child)) {
        reply("err no such window");
        return;
    }
    frameExtents(window, extents);
    reply("ok %d %d %d %d %ld %ld %ld %ld", x, y, attributes.width, attributes.height, extents[0], extents[1],
        extents[2], extents[3]);
}

/* The manager's frame as the server holds it: the window among the root's
 * children that W is, or lies inside. */
static void frameWindow(Window window)
{
    Window top = window, rootReturn, parent = None, *children = NULL;
    unsigned int count = 0;
    while (XQueryTree(dpy, top, &rootReturn, &parent, &children, &count)) {
        if (children)
            XFree(children);
        if (parent == root || parent == None)
            break;
        top = parent;
    }
    XWindowAttributes attributes;
    if (parent != root || !XGetWindowAttributes(dpy, top, &attributes)) {
        reply("err no such window");
        return;
    }
    const int border = attributes.border_width;
    reply("ok %d %d %d %d", attributes.x, attributes.y, attributes.width + 2 * border, attributes.height + 2 * border);
}

static void sizeHints(Window window)
{
    XSizeHints hints;
    long supplied = 0;
    memset(&hints, 0, sizeof hints);
    XGetWMNormalHints(dpy, window, &hints, &supplied);
    const int hasMin = (hints.flags & PMinSize) != 0;
    const int hasMax = (hints.flags & PMaxSize) != 0;
    reply("ok %d %d %d %d", hasMin ? hints.min_width : 0, hasMin ? hints.min_height : 0, hasMax ? hints.max_width : 0,
        hasMax ? hints.max_height : 0);
}

static void atoms(Window window, const char* name)
{
    int format;
    unsigned long count;
    Atom* list = (Atom*)property(window, name, XA_ATOM, &format, &count);
    printf("ok");
    for (unsigned long i = 0; i < count; ++i) {
        char* atomName = XGetAtomName(dpy, list[i]);
        printf(" %s", atomName ? atomName : "?");
        if (atomName)
            XFree(atomName);
    }
    reply("");
    if (list)
        XFree(list);
}

static void cards(Window window, const char* name)
{
    int format;
    unsigned long count;
    long* list = (long*)property(window, name, AnyPropertyType, &format, &count);
    printf("ok");
    if (format == 32)
        for (unsigned long i = 0; i < count; ++i)
            printf(" %lu", (unsigned long)list[i] & 0xffffffffUL);
    reply("");
    if (list)
        XFree(list);
}

/* The coins and the smiley share one family of warm oranges; the toolkit's
 * own art and the window's greys have none of it. */
static int isOrange(unsigned r, unsigned g, unsigned b)
{
    return r >= 200 && g >= 100 && g <= 215 && b <= 110 && r >= g + 40;
}

static void icons(Window window)
{
    int format;
    unsigned long count;
    long* data = (long*)property(window, "_NET_WM_ICON", XA_CARDINAL, &format, &count);
    printf("ok");
    unsigned long at = 0;
    while (data && at + 2 <= count) {
        const unsigned long width = (unsigned long)data[at], height = (unsigned long)data[at + 1];
        at += 2;
        if (width == 0 || height == 0 || at + width * height > count)
            break;
        long opaque = 0, orange = 0;
        for (unsigned long i = 0; i < width * height; ++i) {
            const unsigned long argb = (unsigned long)data[at + i];
            const unsigned a = (argb >> 24) & 0xff, r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
            if (a >= 128) {
                ++opaque;
                orange += isOrange(r, g, b);
            }
        }
        const unsigned long corners[4] = {0, width - 1, (height - 1) * width, height * width - 1};
        int clear = 1;
        for (int i = 0; i < 4; ++i)
            clear = clear && (((unsigned long)data[at + corners[i]] >> 24) & 0xff) == 0;
        printf(" %lux%lu:%ld:%ld:%d", width, height, opaque, orange, clear);
        at += width * height;
    }
    reply("");
    if (data)
        XFree(data);
}

static XImage* image(Window window, int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return NULL;
    return XGetImage(dpy, window, x, y, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
}

static void rgb(XImage* picture, int x, int y, unsigned* r, unsigned* g, unsigned* b)
{
    const unsigned long pixel = XGetPixel(picture, x, y);
    /* The test server runs at depth 24, eight bits a channel. */
    *r = (unsigned)((pixel & picture->red_mask) >> 16);
    *g = (unsigned)((pixel & picture->green_mask) >> 8);
    *b = (unsigned)(pixel & picture->blue_mask);
}

static void stats(Window window, int x, int y, int width, int height)
{
    XImage* picture = image(window, x, y, width, height);
    if (picture == NULL) {
        reply("err cannot read %dx%d+%d+%d", width, height, x, y);
        return;
    }
    long dark = 0, orange = 0, grey = 0;
    uint64_t hash = 1469598103934665603ULL;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            unsigned r, g, b;
            rgb(picture, column, row, &r, &g, &b);
            dark += r < 64 && g < 64 && b < 64;
            orange += isOrange(r, g, b);
            grey += r == 128 && g == 128 && b == 128;
            hash = (hash ^ ((r << 16) | (g << 8) | b)) * 1099511628211ULL;
        }
    XDestroyImage(picture);
    reply("ok %ld %ld %ld %ld %016llx", (long)width * height, dark, orange, grey, (unsigned long long)hash);
}

static void grab(Window window, int x, int y, int width, int height, const char* path)
{
    XImage* picture = image(window, x, y, width, height);
    FILE* file = picture && path ? fopen(path, "wb") : NULL;
    if (file == NULL) {
        if (picture)
            XDestroyImage(picture);
        reply("err cannot grab %dx%d+%d+%d to %s", width, height, x, y, path ? path : "(none)");
        return;
    }
    fprintf(file, "P6\n%d %d\n255\n", width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            unsigned r, g, b;
            rgb(picture, column, row, &r, &g, &b);
            fputc((int)r, file);
            fputc((int)g, file);
            fputc((int)b, file);
        }
    fclose(file);
    XDestroyImage(picture);
    reply("ok");
}

static void button(Bool down)
{
    XTestFakeButtonEvent(dpy, 1, down, CurrentTime);
    XSync(dpy, False);
}

static void movePointer(int x, int y)
{
    XTestFakeMotionEvent(dpy, DefaultScreen(dpy), x, y, CurrentTime);
    XSync(dpy, False);
}

static void burst(int x, int y, long count)
{
    movePointer(x, y);
    for (long i = 0; i < count; ++i) {
        XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
        XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    }
    XSync(dpy, False);
}

/* The key code of a key's name: a keysym's, or alt, shift or ctrl; 0 (and an
 * error reply) for a name no key has. */
static KeyCode keyCode(const char* part)
{
    const char* name = strcmp(part, "alt") == 0 ? "Alt_L"
        : strcmp(part, "shift") == 0            ? "Shift_L"
        : strcmp(part, "ctrl") == 0             ? "Control_L"
                                                : part;
    const KeySym sym = XStringToKeysym(name);
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(dpy, sym);
    if (code == 0)
        reply("err no key for %s", name);
    return code;
}

/* Presses every key of a combination such as "alt+F4" in order and releases
 * them in reverse, each a typist's beat after the one before: Metacity now
 * and then dies of a close key whose release comes at once with its press,
 * while the closing program tears its windows down, as no hand types. */
#define KEY_GAP_MS 150
static void key(char* combo)
{
    KeyCode codes[8];
    int count = 0;
    char* rest = NULL;
    for (char* part = strtok_r(combo, "+", &rest); part && count < 8; part = strtok_r(NULL, "+", &rest)) {
        const KeyCode code = keyCode(part);
        if (code == 0)
            return;
        codes[count++] = code;
    }
    for (int i = 0; i < 2 * count; ++i) {
        const int down = i < count;
        XTestFakeKeyEvent(dpy, codes[down ? i : 2 * count - 1 - i], down, CurrentTime);
        XSync(dpy, False);
        if (i + 1 < 2 * count)
            pump(KEY_GAP_MS, -1);
    }
    reply("ok");
}

/* One key goes down, or comes up: held between the two, the server repeats it
 * as a user's held key. */
static void keyTo(const char* name, int down)
{
    const KeyCode code = keyCode(name);
    if (code == 0)
        return;
    XTestFakeKeyEvent(dpy, code, down, CurrentTime);
    XSync(dpy, False);
    reply("ok");
}

static void sendToRoot(Window window, const char* type, long a, long b, long c, long d, long e)
{
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(dpy, type, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = a;
    event.xclient.data.l[1] = b;
    event.xclient.data.l[2] = c;
    event.xclient.data.l[3] = d;
    event.xclient.data.l[4] = e;
    XSendEvent(dpy, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(dpy, False);
}

static void deleteWindow(Window window)
{
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = (long)serverTime();
    XSendEvent(dpy, window, False, NoEventMask, &event);
    XSync(dpy, False);
}

static void ping(Window window, long ms)
{
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(dpy, "_NET_WM_PING", False);
    const Time sent = serverTime();
    event.xclient.data.l[1] = (long)sent;
    event.xclient.data.l[2] = (long)window;
    XSendEvent(dpy, window, False, NoEventMask, &event);
    const long end = nowMs() + ms;
    while (lastPong != sent && nowMs() < end)
        pump(10, -1);
    if (lastPong == sent)
        reply("ok");
    else
        reply("err no answer to a ping within %ld ms", ms);
}

static void watch(Window window)
{
    /* The damage object of a window that has gone went with it; destroying it
     * again is a harmless error. */
    if (damage) {
        XDamageDestroy(dpy, damage);
        XSync(dpy, False);
        xErrors = 0;
    }
    damage = XDamageCreate(dpy, window, XDamageReportRawRectangles);
    drain();
    repaints = repaintsBeforeAct = 0;
}

static void settle(long firstMs, long quietMs)
{
    const long before = repaintsBeforeAct;
    pump(firstMs, before);
    if (repaints == before) {
        reply("ok 0");
        return;
    }
    for (long seen = repaints;; seen = repaints) {
        pump(quietMs, seen);
        if (repaints == seen)
            break;
    }
    /* The next "settle" without an act in between awaits a further repaint. */
    repaintsBeforeAct = repaints;
    reply("ok %ld", repaints - before);
}

/* The commands' handlers: each takes the words after the command's name, as
 * many as the table below gives it. */

static void runWaitWm(char** a)
{
    waitWm(atol(a[0]));
}

static void runWaitClient(char** a)
{
    waitClient(atol(a[0]), atol(a[1]));
}

static void runClients(char** a)
{
    (void)a;
    listClients();
}

static void runViewable(char** a)
{
    (void)a;
    listViewable();
}

static void runActive(char** a)
{
    (void)a;
    reply("ok 0x%lx", (unsigned long)cardinalOf(root, "_NET_ACTIVE_WINDOW"));
}

static void runTitle(char** a)
{
    title(parseWindow(a[0]));
}

static void runGeom(char** a)
{
    geometry(parseWindow(a[0]));
}

static void runFrame(char** a)
{
    frameWindow(parseWindow(a[0]));
}

static void runSizeHints(char** a)
{
    sizeHints(parseWindow(a[0]));
}

static void runAtoms(char** a)
{
    atoms(parseWindow(a[0]), a[1]);
}

static void runCards(char** a)
{
    cards(parseWindow(a[0]), a[1]);
}

static void runIcons(char** a)
{
    icons(parseWindow(a[0]));
}

static void runStats(char** a)
{
    stats(parseWindow(a[0]), atoi(a[1]), atoi(a[2]), atoi(a[3]), atoi(a[4]));
}

static void runGrab(char** a)
{
    grab(parseWindow(a[0]), atoi(a[1]), atoi(a[2]), atoi(a[3]), atoi(a[4]), a[5]);
}

static void runMove(char** a)
{
    movePointer(atoi(a[0]), atoi(a[1]));
    reply("ok");
}

static void runDown(char** a)
{
    (void)a;
    button(True);
    reply("ok");
}

static void runUp(char** a)
{
    (void)a;
    button(False);
    reply("ok");
}

static void runClick(char** a)
{
    movePointer(atoi(a[0]), atoi(a[1]));
    button(True);
    button(False);
    reply("ok");
}

static void runBurst(char** a)
{
    burst(atoi(a[0]), atoi(a[1]), atol(a[2]));
    reply("ok");
}

static void runKey(char** a)
{
    key(a[0]);
}

static void runKeyDown(char** a)
{
    keyTo(a[0], 1);
}

static void runKeyUp(char** a)
{
    keyTo(a[0], 0);
}

static void runResize(char** a)
{
    XResizeWindow(dpy, parseWindow(a[0]), (unsigned)atoi(a[1]), (unsigned)atoi(a[2]));
    XSync(dpy, False);
    reply("ok");
}

static void runNetResize(char** a)
{
    /* North-west gravity, width and height given, from a pager-like tool. */
    sendToRoot(parseWindow(a[0]), "_NET_MOVERESIZE_WINDOW", 1 | (0xc << 8) | (2 << 12), 0, 0, atol(a[1]), atol(a[2]));
    reply("ok");
}

static void runMaximise(char** a)
{
    sendToRoot(parseWindow(a[0]), "_NET_WM_STATE", 1, (long)XInternAtom(dpy, "_NET_WM_STATE_MAXIMIZED_VERT", False),
        (long)XInternAtom(dpy, "_NET_WM_STATE_MAXIMIZED_HORZ", False), 2, 0);
    reply("ok");
}

static void runNetClose(char** a)
{
    /* Source indication 2: a pager or task bar, acting for the user. */
    sendToRoot(parseWindow(a[0]), "_NET_CLOSE_WINDOW", (long)serverTime(), 2, 0, 0, 0);
    reply("ok");
}

static void runDelete(char** a)
{
    deleteWindow(parseWindow(a[0]));
    reply("ok");
}

static void runPing(char** a)
{
    ping(parseWindow(a[0]), atol(a[1]));
}

static void runWatch(char** a)
{
    watch(parseWindow(a[0]));
    reply(xErrors ? "err cannot watch" : "ok");
}

static void runSettle(char** a)
{
    settle(atol(a[0]), atol(a[1]));
}

static void runQuiet(char** a)
{
    drain();
    const long before = repaints;
    pump(atol(a[0]), -1);
    reply("ok %ld", repaints - before);
}

static void runBells(char** a)
{
    (void)a;
    drain();
    reply("ok %ld", bells);
}

/* Every command but "quit", which ends the loop. An act is input or a request
 * whose repaint "settle" may await, so the repaint count is marked before it. */
static const struct Command {
    const char* name;
    int arguments;
    int act;
    void (*run)(char** args);
} commands[] = {
    {"wait-wm", 1, 0, runWaitWm},
    {"wait-client", 2, 0, runWaitClient},
    {"clients", 0, 0, runClients},
    {"viewable", 0, 0, runViewable},
    {"active", 0, 0, runActive},
    {"title", 1, 0, runTitle},
    {"geom", 1, 0, runGeom},
    {"frame", 1, 0, runFrame},
    {"size-hints", 1, 0, runSizeHints},
    {"atoms", 2, 0, runAtoms},
    {"cards", 2, 0, runCards},
    {"icons", 1, 0, runIcons},
    {"stats", 5, 0, runStats},
    {"grab", 6, 0, runGrab},
    {"move", 2, 1, runMove},
    {"down", 0, 1, runDown},
    {"up", 0, 1, runUp},
    {"click", 2, 1, runClick},
    {"burst", 3, 1, runBurst},
    {"key", 1, 1, runKey},
    {"key-down", 1, 1, runKeyDown},
    {"key-up", 1, 1, runKeyUp},
    {"resize", 3, 1, runResize},
    {"net-resize", 3, 1, runNetResize},
    {"maximise", 1, 1, runMaximise},
    {"net-close", 1, 1, runNetClose},
    {"delete", 1, 1, runDelete},
    {"ping", 2, 0, runPing},
    {"watch", 1, 0, runWatch},
    {"settle", 2, 0, runSettle},
    {"quiet", 1, 0, runQuiet},
    {"bells", 0, 0, runBells},
};

static const struct Command* commandNamed(const char* name)
{
    for (size_t i = 0; i < sizeof commands / sizeof commands[0]; ++i)
        if (strcmp(commands[i].name, name) == 0)
            return &commands[i];
    return NULL;
}

int main(void)
{
    dpy = XOpenDisplay(NULL);
    if (dpy == NULL) {
        fprintf(stderr, "xprobe: cannot open display\n");
        return 1;
    }
    XSetErrorHandler(onXError);
    root = DefaultRootWindow(dpy);

    int opcode, errorBase, major = XkbMajorVersion, minor = XkbMinorVersion, damageErrorBase, xtest[4];
    if (!XkbQueryExtension(dpy, &opcode, &xkbEventBase, &errorBase, &major, &minor)
        || !XkbSelectEvents(dpy, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask)
        || !XDamageQueryExtension(dpy, &damageEventBase, &damageErrorBase)
        || !XTestQueryExtension(dpy, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
        fprintf(stderr, "xprobe: the server lacks XKB, DAMAGE or XTEST\n");
        return 1;
    }
    /* StructureNotify too, for the answers to pings, which clients send to the root. */
    XSelectInput(dpy, root, StructureNotifyMask | SubstructureNotifyMask | PropertyChangeMask);
    timeWindow = XCreateSimpleWindow(dpy, root, -1, -1, 1, 1, 0, 0, 0);
    XSelectInput(dpy, timeWindow, PropertyChangeMask);
    drain();

    char line[512];
    while (fgets(line, sizeof line, stdin)) {
        char* args[8] = {0};
        int count = 0;
        for (char* word = strtok(line, " \t\r\n"); word && count < 8; word = strtok(NULL, " \t\r\n"))
            args[count++] = word;
        if (count == 0)
            continue;
        if (strcmp(args[0], "quit") == 0)
            break;
        const struct Command* command = commandNamed(args[0]);
        if (command == NULL || command->arguments != count - 1) {
            reply("err unknown command or wrong arguments: %s", args[0]);
            continue;
        }
        xErrors = 0;
        if (command->act)
            markAct();
        command->run(args + 1);
    }
    XCloseDisplay(dpy);
    return 0;
}
