// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

/*
 * What /proc tells of a running process: how much it has run, and how much
 * anonymous memory it holds.
 */
#ifndef XPROBE_PROCESS_ACTIVITY_H
#define XPROBE_PROCESS_ACTIVITY_H

#include <sys/types.h>

/* CPU clock ticks (user and system) and context switches (voluntary and not),
 * summed over all the process's threads. A thread that wakes even briefly
 * adds a switch, so equal samples mean the process slept in between. */
struct Activity {
    long long ticks;
    long long switches;
};

/* 0 on success, -1 once the process has gone. */
int processActivity(pid_t pid, struct Activity* activity);

/* The Anonymous line of smaps_rollup, in KiB; -1 when it cannot be read. */
long processAnonymousKib(pid_t pid);

#endif
