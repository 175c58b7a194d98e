// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

/*
 * The least a program can do to show karvell's window: plain Xlib, one window
 * of the same size at the same place, painted once, then asleep until killed.
 * Its start-up is the floor that karvell's own is set against; what karvell
 * spends above it is the toolkit's, the fonts' and the program's.
 *
 * usage: xlib_floor LEFT TOP WIDTH HEIGHT [KIND LEFT TOP WIDTH HEIGHT CAPTION]...
 *
 * The window's place and size, then each control, all in pixels, as the
 * benchmark reads them from the layout table: KIND is "button" (a light face),
 * "box" (a white face with an outline, as the reels have) or "text" (the
 * caption alone on the ground).
 */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdlib.h>
#include <string.h>

enum { WINDOW_WORDS = 4, CONTROL_WORDS = 6 };
/* The server's built-in font is six pixels wide; its baseline sits this far
 * below a line's middle. */
enum { LETTER_WIDTH = 6, BASELINE_BELOW_MIDDLE = 4 };

struct Box {
    int x, y, width, height;
};

struct Colours {
    unsigned long ground, button, box, ink;
};

static struct Box boxAt(char** words)
{
    return (struct Box){atoi(words[0]), atoi(words[1]), atoi(words[2]), atoi(words[3])};
}

static unsigned long colour(Display* display, const char* name)
{
    XColor exact, screen;
    const Colormap map = DefaultColormap(display, DefaultScreen(display));
    return XAllocNamedColor(display, map, name, &screen, &exact) ? screen.pixel : BlackPixel(display, 0);
}

static void caption(Display* display, Window window, GC gc, struct Box box, const char* words)
{
    const int length = (int)strlen(words);
    if (length == 0)
        return;
    /* Centred where it fits, else from the control's left edge. */
    const int spare = box.width - length * LETTER_WIDTH;
    XDrawString(display, window, gc, box.x + (spare > 0 ? spare / 2 : 0),
        box.y + box.height / 2 + BASELINE_BELOW_MIDDLE, words, length);
}

static void control(Display* display, Window window, GC gc, const struct Colours* colours, char** words)
{
    const char* kind = words[0];
    const struct Box box = boxAt(words + 1);
    const int button = strcmp(kind, "button") == 0;
    if (button || strcmp(kind, "box") == 0) {
        XSetForeground(display, gc, button ? colours->button : colours->box);
        XFillRectangle(display, window, gc, box.x, box.y, (unsigned)box.width, (unsigned)box.height);
    }
    XSetForeground(display, gc, colours->ink);
    if (!button && strcmp(kind, "box") == 0)
        XDrawRectangle(display, window, gc, box.x, box.y, (unsigned)box.width - 1, (unsigned)box.height - 1);
    caption(display, window, gc, box, words[5]);
}

/* What karvell shows before a spin, in the server's built-in font. */
static void paint(Display* display, Window window, GC gc, struct Box size, int controls, char** words)
{
    const struct Colours colours = {colour(display, "grey50"), colour(display, "grey85"), colour(display, "white"),
        BlackPixel(display, DefaultScreen(display))};
    XSetForeground(display, gc, colours.ground);
    XFillRectangle(display, window, gc, 0, 0, (unsigned)size.width, (unsigned)size.height);
    for (int i = 0; i < controls; ++i)
        control(display, window, gc, &colours, words + i * CONTROL_WORDS);
    XFlush(display);
}

int main(int argc, char** argv)
{
    if (argc < 1 + WINDOW_WORDS || (argc - 1 - WINDOW_WORDS) % CONTROL_WORDS != 0)
        return 2;
    const struct Box place = boxAt(argv + 1);
    char** controls = argv + 1 + WINDOW_WORDS;
    const int controlCount = (argc - 1 - WINDOW_WORDS) / CONTROL_WORDS;
    Display* display = XOpenDisplay(NULL);
    if (display == NULL)
        return 1;
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), place.x, place.y,
        (unsigned)place.width, (unsigned)place.height, 0, BlackPixel(display, screen), BlackPixel(display, screen));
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
            paint(display, window, gc, place, controlCount, controls);
            painted = 1;
        }
    }
}
