// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#define _POSIX_C_SOURCE 200809L

#include "client_rest.h"

#include "process_activity.h"

/* Often enough that a short quiet is judged closely, seldom enough that the
 * reading of /proc costs next to nothing. */
#define SAMPLE_MS 10

long waitForRest(struct WindowWatch* watch, pid_t pid, long repaintsBefore, long firstMs, long quietMs)
{
    watchPumpUntil(watch, firstMs, repaintsBefore);
    const long start = watchNowMs();
    long stillSince = start;
    long repaints = watch->repaints;
    struct Activity last;
    if (processActivity(pid, &last) != 0)
        return -1;
    while (watchNowMs() - stillSince < quietMs) {
        if (watchNowMs() - start > REST_CAP_MS)
            return -1;
        watchPumpUntil(watch, SAMPLE_MS, -1);
        struct Activity now;
        if (processActivity(pid, &now) != 0)
            return -1;
        if (now.ticks != last.ticks || now.switches != last.switches || watch->repaints != repaints) {
            last = now;
            repaints = watch->repaints;
            stillSince = watchNowMs();
        }
    }
    return stillSince - start;
}
