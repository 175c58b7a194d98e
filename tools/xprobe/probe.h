// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

/*
 * One connection to the X server that the tests and the benchmark observe
 * through: the repaints of one watched window (DAMAGE), the bells rung
 * (XKB bell notifications) and the answers to pings, counted as the events
 * come in. Where no window manager runs, the probe can instead catch a
 * client's windows as they are created, before anything can be drawn in
 * them, and watch the first ordinary one that maps.
 */
#ifndef XPROBE_PROBE_H
#define XPROBE_PROBE_H

#include <X11/Xlib.h>

struct Probe {
    Display* display;
    Window root;
    Window timeWindow; /* an unmapped window of the probe's own, for reading the server's time */
    int xkbEventBase;
    int damageEventBase;
    Atom wmProtocols;
    Atom netWmPing;
    Window watched; /* the window whose repaints count, or None */
    int watchNewWindows; /* watches the first ordinary window mapped from now on */
    long repaints; /* damage reports on the watched window */
    long lastRepaintMs;
    long bells;
    Time lastPong; /* the timestamp of the last _NET_WM_PING a client answered */
    int xErrors;
    int trace; /* prints every map and repaint to stderr */
};

/* The current CLOCK_MONOTONIC time in milliseconds. */
long probeNowMs(void);

/* Connects to $DISPLAY; 0 on success, -1 with a message on stderr when there
 * is no server, or it lacks XKB, DAMAGE or XTEST. */
int probeOpen(struct Probe* probe);

void probeClose(struct Probe* probe);

/* Handles every event that has come in. */
void probeDrain(struct Probe* probe);

/* Handles events for up to ms milliseconds; stops early once the repaints
 * pass stopAbove (-1: never stops early). */
void probePump(struct Probe* probe, long ms, long stopAbove);

/* The server's time now, as the timestamp of a property change on the probe's
 * own window: managers ignore, or complain of, requests that carry none. */
Time probeServerTime(struct Probe* probe);

/* The origin of the watched window in root coordinates; -1 if there is none. */
int probeWatchedOrigin(struct Probe* probe, int* x, int* y);

#endif
