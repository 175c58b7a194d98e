// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window_queries.h"

#include "pixels.h"
#include "reply.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <string.h>

/* A property's items, 32-bit ones as longs as Xlib returns them; free with XFree. */
static unsigned char* property(
    struct Probe* probe, Window window, const char* name, Atom type, int* format, unsigned long* count)
{
    Atom actualType;
    unsigned long after;
    unsigned char* data = NULL;
    *count = 0;
    *format = 0;
    if (XGetWindowProperty(probe->display, window, XInternAtom(probe->display, name, False), 0, 1L << 24, False, type,
            &actualType, format, count, &after, &data)
            != Success
        || actualType == None) {
        if (data)
            XFree(data);
        return NULL;
    }
    return data;
}

static int clientList(struct Probe* probe, Window** windows)
{
    int format;
    unsigned long count;
    *windows = (Window*)property(probe, probe->root, "_NET_CLIENT_LIST", XA_WINDOW, &format, &count);
    return (int)count;
}

long cardinalOf(struct Probe* probe, Window window, const char* name)
{
    int format;
    unsigned long count;
    long* data = (long*)property(probe, window, name, AnyPropertyType, &format, &count);
    const long value = (data && count > 0 && format == 32) ? data[0] : -1;
    if (data)
        XFree(data);
    return value;
}

static int isViewable(struct Probe* probe, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(probe->display, window, &attributes) && attributes.map_state == IsViewable;
}

int frameExtents(struct Probe* probe, Window window, long extents[4])
{
    int format;
    unsigned long count;
    long* data = (long*)property(probe, window, "_NET_FRAME_EXTENTS", XA_CARDINAL, &format, &count);
    const int found = data && count == 4;
    for (int i = 0; i < 4; ++i)
        extents[i] = found ? data[i] : 0;
    if (data)
        XFree(data);
    return found;
}

Window viewableClientOf(struct Probe* probe, long pid)
{
    Window* windows = NULL;
    Window found = None;
    const int count = clientList(probe, &windows);
    for (int i = 0; i < count && found == None; ++i)
        if (cardinalOf(probe, windows[i], "_NET_WM_PID") == pid && isViewable(probe, windows[i]))
            found = windows[i];
    if (windows)
        XFree(windows);
    return found;
}

/* Lists the windows of process pid, by their _NET_WM_PID, that are shown or
 * that the manager lists as clients: looked for among the root's children
 * and, in a reparenting manager's frames, their children's children. */
static void listWindowsOfUnder(struct Probe* probe, Window parent, long pid, int depth)
{
    Window rootReturn, parentReturn, *children = NULL;
    unsigned int count = 0;
    if (!XQueryTree(probe->display, parent, &rootReturn, &parentReturn, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i) {
        if (cardinalOf(probe, children[i], "_NET_WM_PID") == pid && isViewable(probe, children[i]))
            printf(" 0x%lx", (unsigned long)children[i]);
        if (depth > 1)
            listWindowsOfUnder(probe, children[i], pid, depth - 1);
    }
    if (children)
        XFree(children);
}

void listWindowsOf(struct Probe* probe, long pid)
{
    printf("ok");
    listWindowsOfUnder(probe, probe->root, pid, 3);
    Window* windows = NULL;
    const int count = clientList(probe, &windows);
    for (int i = 0; i < count; ++i)
        if (cardinalOf(probe, windows[i], "_NET_WM_PID") == pid && !isViewable(probe, windows[i]))
            printf(" 0x%lx", (unsigned long)windows[i]);
    reply("");
    if (windows)
        XFree(windows);
}

/* Answers "ok" and each of the windows that keep lets through (all, where
 * keep is NULL), then frees the list the server gave. */
static void replyWindows(struct Probe* probe, Window* windows, unsigned long count, int (*keep)(struct Probe*, Window))
{
    printf("ok");
    for (unsigned long i = 0; i < count; ++i)
        if (keep == NULL || keep(probe, windows[i]))
            printf(" 0x%lx", (unsigned long)windows[i]);
    reply("");
    if (windows)
        XFree(windows);
}

void listClients(struct Probe* probe)
{
    Window* windows = NULL;
    const int count = clientList(probe, &windows);
    replyWindows(probe, windows, count > 0 ? (unsigned long)count : 0, NULL);
}

void listViewable(struct Probe* probe)
{
    Window rootReturn, parent, *children = NULL;
    unsigned int count = 0;
    XQueryTree(probe->display, probe->root, &rootReturn, &parent, &children, &count);
    replyWindows(probe, children, count, isViewable);
}

void answerTitle(struct Probe* probe, Window window)
{
    int format;
    unsigned long count;
    char* text = (char*)property(
        probe, window, "_NET_WM_NAME", XInternAtom(probe->display, "UTF8_STRING", False), &format, &count);
    if (text == NULL)
        text = (char*)property(probe, window, "WM_NAME", XA_STRING, &format, &count);
    reply("ok %.*s", (int)count, text ? text : "");
    if (text)
        XFree(text);
}

void answerText(struct Probe* probe, Window window, const char* name)
{
    int format;
    unsigned long count;
    char* text = (char*)property(probe, window, name, AnyPropertyType, &format, &count);
    reply("ok %.*s", text && format == 8 ? (int)count : 0, text ? text : "");
    if (text)
        XFree(text);
}

void answerGeometry(struct Probe* probe, Window window)
{
    XWindowAttributes attributes;
    Window child;
    int x = 0, y = 0;
    long extents[4];
    if (!XGetWindowAttributes(probe->display, window, &attributes)
        || !XTranslateCoordinates(probe->display, window, probe->root, 0, 0, &x, &y, &child)) {
        reply("err no such window");
        return;
    }
    frameExtents(probe, window, extents);
    reply("ok %d %d %d %d %ld %ld %ld %ld", x, y, attributes.width, attributes.height, extents[0], extents[1],
        extents[2], extents[3]);
}

/* The manager's frame as the server holds it: the window among the root's
 * children that W is, or lies inside; its place, size and id. */
void answerFrame(struct Probe* probe, Window window)
{
    Window top = window, rootReturn, parent = None, *children = NULL;
    unsigned int count = 0;
    while (XQueryTree(probe->display, top, &rootReturn, &parent, &children, &count)) {
        if (children)
            XFree(children);
        if (parent == probe->root || parent == None)
            break;
        top = parent;
    }
    XWindowAttributes attributes;
    if (parent != probe->root || !XGetWindowAttributes(probe->display, top, &attributes)) {
        reply("err no such window");
        return;
    }
    const int border = attributes.border_width;
    reply("ok %d %d %d %d 0x%lx", attributes.x, attributes.y, attributes.width + 2 * border,
        attributes.height + 2 * border, top);
}

void answerSizeHints(struct Probe* probe, Window window)
{
    XSizeHints hints;
    long supplied = 0;
    memset(&hints, 0, sizeof hints);
    XGetWMNormalHints(probe->display, window, &hints, &supplied);
    const int hasMin = (hints.flags & PMinSize) != 0;
    const int hasMax = (hints.flags & PMaxSize) != 0;
    reply("ok %d %d %d %d", hasMin ? hints.min_width : 0, hasMin ? hints.min_height : 0, hasMax ? hints.max_width : 0,
        hasMax ? hints.max_height : 0);
}

void answerAtoms(struct Probe* probe, Window window, const char* name)
{
    int format;
    unsigned long count;
    Atom* list = (Atom*)property(probe, window, name, XA_ATOM, &format, &count);
    printf("ok");
    for (unsigned long i = 0; i < count; ++i) {
        char* atomName = XGetAtomName(probe->display, list[i]);
        printf(" %s", atomName ? atomName : "?");
        if (atomName)
            XFree(atomName);
    }
    reply("");
    if (list)
        XFree(list);
}

void answerCards(struct Probe* probe, Window window, const char* name)
{
    int format;
    unsigned long count;
    long* list = (long*)property(probe, window, name, AnyPropertyType, &format, &count);
    printf("ok");
    if (format == 32)
        for (unsigned long i = 0; i < count; ++i)
            printf(" %lu", (unsigned long)list[i] & 0xffffffffUL);
    reply("");
    if (list)
        XFree(list);
}

/* Per _NET_WM_ICON image: WxH, its opaque pixels, the orange ones among them,
 * and whether its four corners are clear. */
void answerIcons(struct Probe* probe, Window window)
{
    int format;
    unsigned long count;
    long* data = (long*)property(probe, window, "_NET_WM_ICON", XA_CARDINAL, &format, &count);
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
