// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#define _POSIX_C_SOURCE 200809L

#include "process_activity.h"

#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* utime and stime, the 14th and 15th fields of a stat line. The command name,
 * the second field, may hold spaces, so fields are counted after its ')'. */
static long long statTicks(const char* path)
{
    char line[1024];
    FILE* file = fopen(path, "r");
    if (file == NULL)
        return -1;
    const int read = fgets(line, sizeof line, file) != NULL;
    fclose(file);
    const char* field = read ? strrchr(line, ')') : NULL;
    if (field == NULL)
        return -1;
    long long ticks = 0;
    /* After ')' comes the 3rd field; utime is 11 fields further on. */
    for (int number = 3; number <= 15 && field != NULL; ++number) {
        field = strchr(field + 1, ' ');
        if (field != NULL && number >= 14)
            ticks += strtoll(field + 1, NULL, 10);
    }
    return field != NULL ? ticks : -1;
}

static long long statusSwitches(const char* path)
{
    char line[256];
    FILE* file = fopen(path, "r");
    if (file == NULL)
        return -1;
    long long switches = 0;
    while (fgets(line, sizeof line, file) != NULL) {
        const char* value = strstr(line, "ctxt_switches:");
        if (value != NULL)
            switches += strtoll(value + strlen("ctxt_switches:"), NULL, 10);
    }
    fclose(file);
    return switches;
}

int processActivity(pid_t pid, struct Activity* activity)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR* tasks = opendir(path);
    if (tasks == NULL)
        return -1;
    activity->ticks = 0;
    activity->switches = 0;
    const struct dirent* task;
    while ((task = readdir(tasks)) != NULL) {
        if (task->d_name[0] == '.')
            continue;
        char file[512];
        /* A thread that ends between the listing and the reading adds nothing. */
        snprintf(file, sizeof file, "/proc/%d/task/%s/stat", (int)pid, task->d_name);
        const long long ticks = statTicks(file);
        snprintf(file, sizeof file, "/proc/%d/task/%s/status", (int)pid, task->d_name);
        const long long switches = statusSwitches(file);
        activity->ticks += ticks > 0 ? ticks : 0;
        activity->switches += switches > 0 ? switches : 0;
    }
    closedir(tasks);
    return 0;
}

long processAnonymousKib(pid_t pid)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/smaps_rollup", (int)pid);
    FILE* file = fopen(path, "r");
    if (file == NULL)
        return -1;
    long kib = -1;
    while (kib < 0 && fgets(line, sizeof line, file) != NULL)
        if (strncmp(line, "Anonymous:", strlen("Anonymous:")) == 0)
            kib = strtol(line + strlen("Anonymous:"), NULL, 10);
    fclose(file);
    return kib;
}
