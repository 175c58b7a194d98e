// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

/*
 * Starts a program as a user would, on the X server in $DISPLAY with no window
 * manager, and measures it from outside: when its first frame has reached the
 * server, its anonymous memory, how still it keeps when idle, and what it does
 * with real clicks (XTEST), each awaited until the window has repainted. Ends
 * it with SIGTERM, as a session does, so that a profiler around it writes its
 * counts. Prints one "name value..." line per figure on standard output.
 *
 * usage: xprobe drive [options] -- COMMAND [ARG...]
 *   --output FILE        the program's standard output and error (/dev/null)
 *   --frame-quiet MS     the first frame has ended once the window is mapped,
 *                        has repainted, and neither a repaint nor a stir of
 *                        the program's threads followed for MS (200); its
 *                        time is that of its last repaint
 *   --timeout MS         the longest wait for the first frame (120000)
 *   --quiet MS           after the first frame, and again after the clicks,
 *                        waits until neither a repaint nor a stir of the
 *                        program's threads for MS (0: no wait)
 *   --memory             anonymous memory once quiet, and after the clicks
 *   --idle MS            repaints, CPU ticks and context switches over MS
 *   --click X,Y          moves the pointer to X,Y in the window and settles
 *   --clicks N           then clicks there N times
 *   --whole-clicks       sends each click's press and release together, as
 *                        a quick click reaches a program, and waits once for
 *                        both; otherwise each waits on its own
 *   --settle FIRST,QUIET after the move, each press and each release: waits up
 *                        to FIRST ms for a repaint, then until neither a
 *                        repaint nor a stir for QUIET ms
 *   --trace              every map and repaint, timed, on standard error
 */
#define _POSIX_C_SOURCE 200809L

#include "drive.h"

#include "input.h"
#include "probe.h"
#include "process_activity.h"
#include "rest.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

/* A program killed while it may still be writing a profile has this long. */
#define TERMINATION_GRACE_MS 120000

struct Options {
    const char* output;
    long frameQuietMs;
    long timeoutMs;
    long quietMs;
    int memory;
    long idleMs;
    int clickX, clickY, click;
    long clicks;
    int wholeClicks;
    long settleFirstMs, settleQuietMs;
    int trace;
    char** command;
};

static int parseOptions(int argc, char** argv, struct Options* options)
{
    *options = (struct Options){
        .output = "/dev/null", .frameQuietMs = 200, .timeoutMs = 120000, .settleFirstMs = 1000, .settleQuietMs = 50};
    int i = 1;
    for (; i < argc && strcmp(argv[i], "--") != 0; ++i) {
        const char* name = argv[i];
        if (strcmp(name, "--memory") == 0) {
            options->memory = 1;
            continue;
        }
        if (strcmp(name, "--trace") == 0) {
            options->trace = 1;
            continue;
        }
        if (strcmp(name, "--whole-clicks") == 0) {
            options->wholeClicks = 1;
            continue;
        }
        if (i + 1 >= argc)
            return -1;
        const char* value = argv[++i];
        if (strcmp(name, "--output") == 0)
            options->output = value;
        else if (strcmp(name, "--frame-quiet") == 0)
            options->frameQuietMs = atol(value);
        else if (strcmp(name, "--timeout") == 0)
            options->timeoutMs = atol(value);
        else if (strcmp(name, "--quiet") == 0)
            options->quietMs = atol(value);
        else if (strcmp(name, "--idle") == 0)
            options->idleMs = atol(value);
        else if (strcmp(name, "--clicks") == 0)
            options->clicks = atol(value);
        else if (strcmp(name, "--click") == 0)
            options->click = sscanf(value, "%d,%d", &options->clickX, &options->clickY) == 2;
        else if (strcmp(name, "--settle") != 0
            || sscanf(value, "%ld,%ld", &options->settleFirstMs, &options->settleQuietMs) != 2)
            return -1;
    }
    if (i + 1 >= argc || (options->clicks > 0 && !options->click))
        return -1;
    options->command = argv + i + 1;
    return 0;
}

static pid_t startProgram(char** command, const char* output)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(output, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (out >= 0 && in >= 0) {
            dup2(in, STDIN_FILENO);
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            execvp(command[0], command);
        }
        perror(command[0]);
        _exit(127);
    }
    return pid;
}

static void measureIdle(struct Probe* probe, pid_t pid, long ms)
{
    struct Activity before, after;
    processActivity(pid, &before);
    const long repaints = probe->repaints;
    probePump(probe, ms, -1);
    processActivity(pid, &after);
    printf("idle-ticks %lld\nidle-switches %lld\nidle-repaints %ld\n", after.ticks - before.ticks,
        after.switches - before.switches, probe->repaints - repaints);
}

/* The pointer goes to the point first, so that its hover repaint is not
 * counted as a click's. Each press and each release, or each whole click,
 * then waits for its repaint and for the program's rest; a release that
 * brings no repaint is counted, as the spin it should have shown went
 * missing. */
static void click(struct Probe* probe, pid_t pid, const struct Options* options)
{
    int x, y;
    if (probeWatchedOrigin(probe, &x, &y) != 0) {
        printf("clicks none: the window has gone\n");
        return;
    }
    long before = probe->repaints;
    movePointer(probe->display, x + options->clickX, y + options->clickY);
    waitForRest(probe, pid, before, options->settleFirstMs, options->settleQuietMs);
    const long first = probe->repaints;
    long unanswered = 0, restless = 0;
    for (long i = 0; i < options->clicks; ++i)
        /* A whole click is its release's turn alone. */
        for (int down = !options->wholeClicks; down >= 0; --down) {
            before = probe->repaints;
            if (options->wholeClicks)
                clickBurst(probe->display, 1);
            else
                pressButton(probe->display, down);
            restless += waitForRest(probe, pid, before, options->settleFirstMs, options->settleQuietMs) < 0;
            unanswered += probe->repaints == before && !down;
        }
    printf("clicks %ld\nclick-repaints %ld\nclicks-unanswered %ld\nclick-waits-restless %ld\n", options->clicks,
        probe->repaints - first, unanswered, restless);
}

static void printQuiet(const char* name, long ms)
{
    if (ms < 0)
        printf("%s never\n", name);
    else
        printf("%s %ld\n", name, ms);
}

static void printExit(int status)
{
    if (WIFSIGNALED(status))
        printf("exit signal %d\n", WTERMSIG(status));
    else
        printf("exit status %d\n", WEXITSTATUS(status));
}

static void terminate(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    const long end = probeNowMs() + TERMINATION_GRACE_MS;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (probeNowMs() > end) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            printf("exit killed\n");
            return;
        }
        nanosleep(&(struct timespec){.tv_nsec = 20000000}, NULL);
    }
    printExit(status);
}

/* Until the window has repainted: 0, or -1 when the program ended first (its
 * exit printed) or timeoutMs passed. */
static int waitForWindow(struct Probe* probe, pid_t pid, long start, long timeoutMs)
{
    while (probe->repaints == 0) {
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            fprintf(stderr, "the program ended before its first frame\n");
            printExit(status);
            return -1;
        }
        if (probeNowMs() - start > timeoutMs) {
            fprintf(stderr, "no first frame within %ld ms\n", timeoutMs);
            terminate(pid);
            return -1;
        }
        probePump(probe, 50, 0);
    }
    return 0;
}

int drive(int argc, char** argv)
{
    struct Options options;
    if (parseOptions(argc, argv, &options) != 0) {
        fprintf(stderr, "usage: xprobe drive [options] -- COMMAND [ARG...] (see the source's head)\n");
        return 2;
    }
    struct Probe probe;
    if (probeOpen(&probe) != 0)
        return 1;
    probe.trace = options.trace;
    probe.watchNewWindows = 1;
    /* In a corner, off the window: a pointer resting over it would send the
     * program enter and hover events no user start has. */
    const int screen = DefaultScreen(probe.display);
    movePointer(probe.display, DisplayWidth(probe.display, screen) - 1, DisplayHeight(probe.display, screen) - 1);

    const long start = probeNowMs();
    const pid_t pid = startProgram(options.command, options.output);
    if (pid < 0) {
        perror("fork");
        return 1;
    }
    /* The window first; but the server's own repaint as it maps may come
     * before the program has drawn anything, so the wait goes on until it
     * rests. */
    if (waitForWindow(&probe, pid, start, options.timeoutMs) != 0)
        return 1;
    if (waitForRest(&probe, pid, 0, 0, options.frameQuietMs) < 0) {
        fprintf(stderr, "the program never rested after its first frame\n");
        terminate(pid);
        return 1;
    }
    printf("first-frame-ms %ld\nfirst-frame-repaints %ld\n", probe.lastRepaintMs - start, probe.repaints);
    fflush(stdout);
    if (options.quietMs > 0)
        printQuiet("quiet-after-frame-ms", waitForRest(&probe, pid, probe.repaints, 0, options.quietMs));
    if (options.memory)
        printf("anonymous-kib-shown %ld\n", processAnonymousKib(pid));
    if (options.idleMs > 0)
        measureIdle(&probe, pid, options.idleMs);
    if (options.click) {
        click(&probe, pid, &options);
        if (options.quietMs > 0)
            printQuiet("quiet-after-clicks-ms", waitForRest(&probe, pid, probe.repaints, 0, options.quietMs));
        if (options.memory)
            printf("anonymous-kib-clicked %ld\n", processAnonymousKib(pid));
    }
    fflush(stdout);
    terminate(pid);
    return 0;
}
