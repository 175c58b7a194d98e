// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

/*
 * A window's pixels as the X server holds them, answered as the probe's
 * commands answer.
 */
#ifndef XPROBE_PIXELS_H
#define XPROBE_PIXELS_H

#include "probe.h"

/* The coins and the smiley share one family of warm oranges; the toolkit's
 * own art and the window's greys have none of it. */
int isOrange(unsigned r, unsigned g, unsigned b);

/* Pixel counts in a rectangle: total, dark, orange, grey, and a hash of all. */
void answerStats(struct Probe* probe, Window window, int x, int y, int width, int height);

/* Writes the rectangle as a binary PPM to the file at path. */
void answerGrab(struct Probe* probe, Window window, int x, int y, int width, int height, const char* path);

#endif
