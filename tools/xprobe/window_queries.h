// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

/*
 * What the X server holds about windows, answered as the probe's commands
 * answer: one line, "ok ..." or "err ...", on standard output.
 */
#ifndef XPROBE_WINDOW_QUERIES_H
#define XPROBE_WINDOW_QUERIES_H

#include "probe.h"

/* The first value of a 32-bit property; -1 where there is none. */
long cardinalOf(struct Probe* probe, Window window, const char* name);

/* The managed, viewable window of a process; None where there is none yet. */
Window viewableClientOf(struct Probe* probe, long pid);
void listWindowsOf(struct Probe* probe, long pid);

/* The frame extents (left, right, top, bottom) that the manager set; 0 and
 * the extents all 0 where it set none. */
int frameExtents(struct Probe* probe, Window window, long extents[4]);

void listClients(struct Probe* probe);
void listViewable(struct Probe* probe);
void answerTitle(struct Probe* probe, Window window);
void answerText(struct Probe* probe, Window window, const char* name);
void answerGeometry(struct Probe* probe, Window window);
void answerFrame(struct Probe* probe, Window window);
void answerSizeHints(struct Probe* probe, Window window);
void answerAtoms(struct Probe* probe, Window window, const char* name);
void answerCards(struct Probe* probe, Window window, const char* name);
void answerIcons(struct Probe* probe, Window window);

#endif
