// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#define _POSIX_C_SOURCE 200809L

#include "rest.h"

#include "process_activity.h"

/* Often enough that a short quiet is judged closely, seldom enough that the
 * reading of /proc costs next to nothing. */
#define SAMPLE_MS 10

long waitForRest(struct Probe* probe, pid_t pid, long repaintsBefore, long firstMs, long quietMs)
{
    probePump(probe, firstMs, repaintsBefore);
    const long start = probeNowMs();
    long stillSince = start;
    long repaints = probe->repaints;
    struct Activity last;
    if (processActivity(pid, &last) != 0)
        return -1;
    while (probeNowMs() - stillSince < quietMs) {
        if (probeNowMs() - start > REST_CAP_MS)
            return -1;
        probePump(probe, SAMPLE_MS, -1);
        struct Activity now;
        if (processActivity(pid, &now) != 0)
            return -1;
        if (now.ticks != last.ticks || now.switches != last.switches || probe->repaints != repaints) {
            last = now;
            repaints = probe->repaints;
            stillSince = probeNowMs();
        }
    }
    return stillSince - start;
}
