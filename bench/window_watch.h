// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

/*
 * The X server's view of one client: the first ordinary window it maps, and
 * that window's repaints as DAMAGE reports them. No window manager runs, so
 * the client's windows are the root's children and are caught as they are
 * created, before anything can be drawn in them.
 */
#ifndef BENCH_WINDOW_WATCH_H
#define BENCH_WINDOW_WATCH_H

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

struct WindowWatch {
    Display* display;
    Window root;
    int damageEventBase;
    Window client; /* the first ordinary (not override-redirect) window mapped */
    long repaints; /* damage reports on the client */
    long lastRepaintMs;
    int trace; /* prints every map and repaint to stderr */
};

/* The current CLOCK_MONOTONIC time in milliseconds. */
long watchNowMs(void);

/* Connects to $DISPLAY; 0 on success, -1 with a message on stderr. */
int watchOpen(struct WindowWatch* watch);

/* Handles events until ms milliseconds pass or the client's repaints pass
 * stopAbove (-1: never stops early). */
void watchPumpUntil(struct WindowWatch* watch, long ms, long stopAbove);

/* The client window's origin in root coordinates; -1 if there is none. */
int watchClientOrigin(struct WindowWatch* watch, int* x, int* y);

/* The pointer and its first button, through XTEST, as a user moves and presses. */
void watchMovePointer(struct WindowWatch* watch, int x, int y);
void watchButton(struct WindowWatch* watch, int down);

#endif
