// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

/*
 * When a program has done with what it was given: its window has stopped
 * repainting and none of its threads has run or woken for a while. Repaints
 * alone do not tell, as the server reports one of its own when a window maps,
 * and a program slowed down by a profiler may start painting long after.
 */
#ifndef XPROBE_REST_H
#define XPROBE_REST_H

#include "probe.h"

#include <sys/types.h>

/* However busy a program stays, a wait for its rest ends after this. */
#define REST_CAP_MS 60000

/* Waits up to firstMs for a repaint beyond repaintsBefore, then until neither
 * a repaint nor any stir of the program for quietMs. Answers the milliseconds
 * the second wait took, or -1 if the program never rested or has gone. */
long waitForRest(struct Probe* probe, pid_t pid, long repaintsBefore, long firstMs, long quietMs);

#endif
