// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

/*
 * The least a program can do to show karvell's window: plain Xlib, one window
 * of the same size at the same place, painted once, then asleep until killed.
 * Its start-up is the floor that karvell's own is set against; what karvell
 * spends above it is the toolkit's, the fonts' and the program's.
 */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <string.h>

/* karvell's window at 96 dpi: its layout's twips at 15 to the pixel. */
enum { WINDOW_X = 79, WINDOW_Y = 118, WINDOW_WIDTH = 536, WINDOW_HEIGHT = 355 };

static unsigned long colour(Display* display, const char* name)
{
    XColor exact, screen;
    const Colormap map = DefaultColormap(display, DefaultScreen(display));
    return XAllocNamedColor(display, map, name, &screen, &exact) ? screen.pixel : BlackPixel(display, 0);
}

static void text(Display* display, Window window, GC gc, int x, int y, const char* words)
{
    XDrawString(display, window, gc, x, y, words, (int)strlen(words));
}

/* What karvell shows before a spin: a grey ground, a title, two buttons and
 * three reels, in the server's built-in font. */
static void paint(Display* display, Window window, GC gc)
{
    XSetForeground(display, gc, colour(display, "grey50"));
    XFillRectangle(display, window, gc, 0, 0, WINDOW_WIDTH, WINDOW_HEIGHT);
    XSetForeground(display, gc, colour(display, "grey85"));
    XFillRectangle(display, window, gc, 8, 96, 129, 57);
    XFillRectangle(display, window, gc, 8, 160, 129, 57);
    XSetForeground(display, gc, colour(display, "white"));
    for (int reel = 0; reel < 3; ++reel)
        XFillRectangle(display, window, gc, 168 + reel * 48, 8, 25, 33);
    XSetForeground(display, gc, BlackPixel(display, DefaultScreen(display)));
    for (int reel = 0; reel < 3; ++reel)
        XDrawRectangle(display, window, gc, 168 + reel * 48, 8, 24, 32);
    text(display, window, gc, 52, 128, "START");
    text(display, window, gc, 56, 192, "FINE");
    text(display, window, gc, 40, 40, "GORVANTA");
    XFlush(display);
}

int main(void)
{
    Display* display = XOpenDisplay(NULL);
    if (display == NULL)
        return 1;
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), WINDOW_X, WINDOW_Y, WINDOW_WIDTH,
        WINDOW_HEIGHT, 0, BlackPixel(display, screen), BlackPixel(display, screen));
    /* No background, as the toolkit's windows have none: the server paints
     * nothing on the map, and the one repaint is the program's own. */
    XSetWindowBackgroundPixmap(display, window, None);
    XStoreName(display, window, "xlib floor");
    XSelectInput(display, window, ExposureMask);
    const GC gc = XCreateGC(display, window, 0, NULL);
    XMapWindow(display, window);
    int painted = 0;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose && event.xexpose.count == 0 && !painted) {
            paint(display, window, gc);
            painted = 1;
        }
    }
}
