// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

/*
 * The tests' one connection to the X server. The probe reads commands, one a
 * line, on standard input and answers each with one line on standard output:
 * "ok ..." or "err ...". Through it a driver acts as a user would, with real
 * pointer and key events (XTEST), and observes only what the server itself
 * holds: window properties, geometry, pixels, repaints (DAMAGE) and bells
 * (XKB bell notifications).
 *
 * Commands (W is a window id, decimal or 0x-hex; "root" names the root):
 *   wait-wm MS                  until a window manager announces itself
 *   wait-client PID MS          until a managed, viewable window of PID, then
 *                               briefly for its frame extents
 *   windows-of PID              the windows whose _NET_WM_PID is PID: the
 *                               viewable ones near the top of the tree, then
 *                               the manager's clients that are not viewable
 *   clients                     the window manager's client list
 *   viewable                    the root's viewable children
 *   active                      the active window
 *   pointer                     where the pointer is, in root coordinates
 *   title W                     _NET_WM_NAME, else WM_NAME
 *   text W PROP                 a text property (UTF8_STRING or STRING); empty where unset
 *   geom W                      client x y on the root, width height, frame extents l r t b
 *   frame W                     x y width height and id of the root's child that holds W
 *   size-hints W                min w h, max w h (0 where not set)
 *   atoms W PROP                the names in an atom-list property
 *   cards W PROP                the values of a 32-bit property
 *   icons W                     per _NET_WM_ICON image: WxH opaque orange corners-clear
 *   stats W X Y WIDTH HEIGHT    pixel counts in a rectangle: total dark orange grey hash
 *   grab W X Y WIDTH HEIGHT F   writes the rectangle as a binary PPM to file F
 *   move X Y / down / up        the pointer, in root coordinates, and its first button
 *   click X Y                   move, press and release
 *   burst X Y N                 N clicks sent at once
 *   key COMBO                   e.g. "space", "Tab", "alt+F4"
 *   key-down KEY / key-up KEY   one key goes down, or comes up
 *   keysyms COMBO               the keysym of each key of a combination
 *   act                         input is about to go out by another way (a
 *                               compositor's own seat), whose repaint "settle"
 *                               is to await
 *   resize W WIDTH HEIGHT       XResizeWindow
 *   net-resize W WIDTH HEIGHT   _NET_MOVERESIZE_WINDOW with width and height only
 *   maximise W                  _NET_WM_STATE add both maximised states
 *   net-close W                 _NET_CLOSE_WINDOW, as a task bar asks to close
 *   delete W                    WM_PROTOCOLS / WM_DELETE_WINDOW client message
 *   ping W MS                   _NET_WM_PING, and the wait for its answer: once
 *                               it comes, the client has handled every event
 *                               the server sent it before
 *   watch W                     start counting repaints (DAMAGE) of W
 *   settle FIRST_MS QUIET_MS    wait up to FIRST_MS for a repaint after the last
 *                               input or request, then until none for QUIET_MS;
 *                               answers the count of damage reports since it
 *   quiet MS                    count repaints over MS milliseconds
 *   bells                       bells rung since start
 *   audible-bell                1 where the server sounds its bell itself (XKB
 *                               AudibleBell), 0 where a desktop took it over
 *   owner SELECTION             the window that owns a selection, 0x0 for none
 */
#define _POSIX_C_SOURCE 200809L

#include "commands.h"

#include "client_messages.h"
#include "input.h"
#include "pixels.h"
#include "probe.h"
#include "reply.h"
#include "window_queries.h"

#include <X11/XKBlib.h>
#include <X11/extensions/Xdamage.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The one damage object: that of the window last named by "watch". */
static Damage damage;
static long repaintsBeforeAct; /* the count when the last input or request went out */

/* Called before every input event or request whose repaint "settle" awaits:
 * a repaint may arrive before "settle" is even read, and must still count. */
static void markAct(struct Probe* probe)
{
    probeDrain(probe);
    repaintsBeforeAct = probe->repaints;
}

static Window parseWindow(struct Probe* probe, const char* text)
{
    if (text == NULL)
        return None;
    if (strcmp(text, "root") == 0)
        return probe->root;
    return (Window)strtoul(text, NULL, 0);
}

/* A manager is ready once it owns the screen's WM_S0 selection and has named
 * its check window on the root, the window naming itself too; before that a
 * new window may be left unmanaged. */
static Window readyManager(struct Probe* probe)
{
    const Window owner = XGetSelectionOwner(probe->display, XInternAtom(probe->display, "WM_S0", False));
    const long check = cardinalOf(probe, probe->root, "_NET_SUPPORTING_WM_CHECK");
    if (owner == None || check <= 0 || cardinalOf(probe, (Window)check, "_NET_SUPPORTING_WM_CHECK") != check)
        return None;
    return (Window)check;
}

static void waitWm(struct Probe* probe, long ms)
{
    const long end = probeNowMs() + ms;
    while (probeNowMs() < end) {
        const Window check = readyManager(probe);
        if (check != None) {
            reply("ok 0x%lx", (unsigned long)check);
            return;
        }
        probePump(probe, 20, -1);
    }
    reply("err no window manager ready after %ld ms", ms);
}

/* A manager may set the frame extents a little after it shows the window, or
 * never; the wait for them is short, and what the frame then is the driver
 * judges. */
#define EXTENTS_GRACE_MS 1000

static void waitClient(struct Probe* probe, long pid, long ms)
{
    const long end = probeNowMs() + ms;
    Window found = None;
    while ((found = viewableClientOf(probe, pid)) == None && probeNowMs() < end)
        probePump(probe, 20, -1);
    if (found == None) {
        reply("err no window of process %ld after %ld ms", pid, ms);
        return;
    }
    const long extentsEnd = probeNowMs() + EXTENTS_GRACE_MS;
    long extents[4];
    while (!frameExtents(probe, found, extents) && probeNowMs() < extentsEnd)
        probePump(probe, 20, -1);
    reply("ok 0x%lx", (unsigned long)found);
}

/* Presses every key of a combination such as "alt+F4" in order and releases
 * them in reverse, each a typist's beat after the one before: Metacity now
 * and then dies of a close key whose release comes at once with its press,
 * while the closing program tears its windows down, as no hand types. */
#define KEY_GAP_MS 150
static void typeCombination(struct Probe* probe, char* combo)
{
    KeyCode codes[8];
    int count = 0;
    char* rest = NULL;
    for (char* part = strtok_r(combo, "+", &rest); part && count < 8; part = strtok_r(NULL, "+", &rest)) {
        codes[count] = keyCodeNamed(probe->display, part);
        if (codes[count] == 0) {
            reply("err no key for %s", part);
            return;
        }
        ++count;
    }
    for (int i = 0; i < 2 * count; ++i) {
        const int down = i < count;
        pressKey(probe->display, codes[down ? i : 2 * count - 1 - i], down);
        if (i + 1 < 2 * count)
            probePump(probe, KEY_GAP_MS, -1);
    }
    reply("ok");
}

/* One key goes down, or comes up: held between the two, the server repeats it
 * as a user's held key. */
static void holdKey(struct Probe* probe, const char* name, int down)
{
    const KeyCode code = keyCodeNamed(probe->display, name);
    if (code == 0) {
        reply("err no key for %s", name);
        return;
    }
    pressKey(probe->display, code, down);
    reply("ok");
}

static void ping(struct Probe* probe, Window window, long ms)
{
    const Time sent = sendWmProtocol(probe, window, "_NET_WM_PING");
    const long end = probeNowMs() + ms;
    while (probe->lastPong != sent && probeNowMs() < end)
        probePump(probe, 10, -1);
    if (probe->lastPong == sent)
        reply("ok");
    else
        reply("err no answer to a ping within %ld ms", ms);
}

static void watch(struct Probe* probe, Window window)
{
    /* The damage object of a window that has gone went with it; destroying it
     * again is a harmless error. */
    if (damage) {
        XDamageDestroy(probe->display, damage);
        XSync(probe->display, False);
        probe->xErrors = 0;
    }
    probe->watched = window;
    damage = XDamageCreate(probe->display, window, XDamageReportRawRectangles);
    probeDrain(probe);
    probe->repaints = repaintsBeforeAct = 0;
    reply(probe->xErrors ? "err cannot watch" : "ok");
}

static void settle(struct Probe* probe, long firstMs, long quietMs)
{
    const long before = repaintsBeforeAct;
    probePump(probe, firstMs, before);
    if (probe->repaints == before) {
        reply("ok 0");
        return;
    }
    for (long seen = probe->repaints;; seen = probe->repaints) {
        probePump(probe, quietMs, seen);
        if (probe->repaints == seen)
            break;
    }
    /* The next "settle" without an act in between awaits a further repaint. */
    repaintsBeforeAct = probe->repaints;
    reply("ok %ld", probe->repaints - before);
}

/* The commands' handlers: each takes the words after the command's name, as
 * many as the table below gives it. */

static void runWaitWm(struct Probe* p, char** a)
{
    waitWm(p, atol(a[0]));
}

static void runWaitClient(struct Probe* p, char** a)
{
    waitClient(p, atol(a[0]), atol(a[1]));
}

static void runWindowsOf(struct Probe* p, char** a)
{
    listWindowsOf(p, atol(a[0]));
}

static void runClients(struct Probe* p, char** a)
{
    (void)a;
    listClients(p);
}

static void runViewable(struct Probe* p, char** a)
{
    (void)a;
    listViewable(p);
}

static void runActive(struct Probe* p, char** a)
{
    (void)a;
    reply("ok 0x%lx", (unsigned long)cardinalOf(p, p->root, "_NET_ACTIVE_WINDOW"));
}

static void runPointer(struct Probe* p, char** a)
{
    (void)a;
    Window root, child;
    int x = 0, y = 0, windowX, windowY;
    unsigned int mask;
    XQueryPointer(p->display, p->root, &root, &child, &x, &y, &windowX, &windowY, &mask);
    reply("ok %d %d", x, y);
}

static void runTitle(struct Probe* p, char** a)
{
    answerTitle(p, parseWindow(p, a[0]));
}

static void runText(struct Probe* p, char** a)
{
    answerText(p, parseWindow(p, a[0]), a[1]);
}

static void runGeom(struct Probe* p, char** a)
{
    answerGeometry(p, parseWindow(p, a[0]));
}

static void runFrame(struct Probe* p, char** a)
{
    answerFrame(p, parseWindow(p, a[0]));
}

static void runSizeHints(struct Probe* p, char** a)
{
    answerSizeHints(p, parseWindow(p, a[0]));
}

static void runAtoms(struct Probe* p, char** a)
{
    answerAtoms(p, parseWindow(p, a[0]), a[1]);
}

static void runCards(struct Probe* p, char** a)
{
    answerCards(p, parseWindow(p, a[0]), a[1]);
}

static void runIcons(struct Probe* p, char** a)
{
    answerIcons(p, parseWindow(p, a[0]));
}

static void runStats(struct Probe* p, char** a)
{
    answerStats(p, parseWindow(p, a[0]), atoi(a[1]), atoi(a[2]), atoi(a[3]), atoi(a[4]));
}

static void runGrab(struct Probe* p, char** a)
{
    answerGrab(p, parseWindow(p, a[0]), atoi(a[1]), atoi(a[2]), atoi(a[3]), atoi(a[4]), a[5]);
}

static void runMove(struct Probe* p, char** a)
{
    movePointer(p->display, atoi(a[0]), atoi(a[1]));
    reply("ok");
}

static void runDown(struct Probe* p, char** a)
{
    (void)a;
    pressButton(p->display, 1);
    reply("ok");
}

static void runUp(struct Probe* p, char** a)
{
    (void)a;
    pressButton(p->display, 0);
    reply("ok");
}

static void runClick(struct Probe* p, char** a)
{
    movePointer(p->display, atoi(a[0]), atoi(a[1]));
    pressButton(p->display, 1);
    pressButton(p->display, 0);
    reply("ok");
}

static void runBurst(struct Probe* p, char** a)
{
    movePointer(p->display, atoi(a[0]), atoi(a[1]));
    clickBurst(p->display, atol(a[2]));
    reply("ok");
}

static void runKey(struct Probe* p, char** a)
{
    typeCombination(p, a[0]);
}

static void runKeyDown(struct Probe* p, char** a)
{
    holdKey(p, a[0], 1);
}

static void runKeyUp(struct Probe* p, char** a)
{
    holdKey(p, a[0], 0);
}

static void runResize(struct Probe* p, char** a)
{
    XResizeWindow(p->display, parseWindow(p, a[0]), (unsigned)atoi(a[1]), (unsigned)atoi(a[2]));
    XSync(p->display, False);
    reply("ok");
}

static void runNetResize(struct Probe* p, char** a)
{
    /* North-west gravity, width and height given, from a pager-like tool. */
    const long values[5] = {1 | (0xc << 8) | (2 << 12), 0, 0, atol(a[1]), atol(a[2])};
    sendToRoot(p, parseWindow(p, a[0]), "_NET_MOVERESIZE_WINDOW", values);
    reply("ok");
}

static void runMaximise(struct Probe* p, char** a)
{
    const long values[5] = {1, (long)XInternAtom(p->display, "_NET_WM_STATE_MAXIMIZED_VERT", False),
        (long)XInternAtom(p->display, "_NET_WM_STATE_MAXIMIZED_HORZ", False), 2, 0};
    sendToRoot(p, parseWindow(p, a[0]), "_NET_WM_STATE", values);
    reply("ok");
}

static void runNetClose(struct Probe* p, char** a)
{
    /* Source indication 2: a pager or task bar, acting for the user. */
    const long values[5] = {(long)probeServerTime(p), 2, 0, 0, 0};
    sendToRoot(p, parseWindow(p, a[0]), "_NET_CLOSE_WINDOW", values);
    reply("ok");
}

static void runDelete(struct Probe* p, char** a)
{
    sendWmProtocol(p, parseWindow(p, a[0]), "WM_DELETE_WINDOW");
    reply("ok");
}

static void runPing(struct Probe* p, char** a)
{
    ping(p, parseWindow(p, a[0]), atol(a[1]));
}

static void runWatch(struct Probe* p, char** a)
{
    watch(p, parseWindow(p, a[0]));
}

static void runSettle(struct Probe* p, char** a)
{
    settle(p, atol(a[0]), atol(a[1]));
}

static void runQuiet(struct Probe* p, char** a)
{
    probeDrain(p);
    const long before = p->repaints;
    probePump(p, atol(a[0]), -1);
    reply("ok %ld", p->repaints - before);
}

/* A combination's keys, for a driver that types them by another way. */
static void runKeysyms(struct Probe* p, char** a)
{
    (void)p;
    char answer[256] = "ok";
    char* rest = NULL;
    for (char* part = strtok_r(a[0], "+", &rest); part; part = strtok_r(NULL, "+", &rest)) {
        const KeySym sym = keySymNamed(part);
        if (sym == NoSymbol) {
            reply("err no key for %s", part);
            return;
        }
        const size_t used = strlen(answer);
        snprintf(answer + used, sizeof answer - used, " 0x%lx", (unsigned long)sym);
    }
    reply("%s", answer);
}

static void runAct(struct Probe* p, char** a)
{
    (void)p;
    (void)a;
    reply("ok");
}

static void runBells(struct Probe* p, char** a)
{
    (void)a;
    probeDrain(p);
    reply("ok %ld", p->bells);
}

static void runAudibleBell(struct Probe* p, char** a)
{
    (void)a;
    unsigned int enabled = XkbAudibleBellMask;
    XkbDescPtr keyboard = XkbAllocKeyboard();
    if (keyboard && XkbGetControls(p->display, XkbControlsEnabledMask, keyboard) == Success && keyboard->ctrls)
        enabled = keyboard->ctrls->enabled_ctrls;
    if (keyboard)
        XkbFreeKeyboard(keyboard, XkbAllComponentsMask, True);
    reply("ok %d", (enabled & XkbAudibleBellMask) != 0);
}

static void runOwner(struct Probe* p, char** a)
{
    reply("ok 0x%lx", (unsigned long)XGetSelectionOwner(p->display, XInternAtom(p->display, a[0], False)));
}

/* Every command but "quit", which ends the loop. An act is input or a request
 * whose repaint "settle" may await, so the repaint count is marked before it. */
static const struct Command {
    const char* name;
    int arguments;
    int act;
    void (*run)(struct Probe* probe, char** args);
} commands[] = {
    {"wait-wm", 1, 0, runWaitWm},
    {"wait-client", 2, 0, runWaitClient},
    {"clients", 0, 0, runClients},
    {"windows-of", 1, 0, runWindowsOf},
    {"viewable", 0, 0, runViewable},
    {"active", 0, 0, runActive},
    {"pointer", 0, 0, runPointer},
    {"title", 1, 0, runTitle},
    {"text", 2, 0, runText},
    {"geom", 1, 0, runGeom},
    {"frame", 1, 0, runFrame},
    {"size-hints", 1, 0, runSizeHints},
    {"atoms", 2, 0, runAtoms},
    {"cards", 2, 0, runCards},
    {"icons", 1, 0, runIcons},
    {"stats", 5, 0, runStats},
    {"grab", 6, 0, runGrab},
    {"move", 2, 1, runMove},
    {"down", 0, 1, runDown},
    {"up", 0, 1, runUp},
    {"click", 2, 1, runClick},
    {"burst", 3, 1, runBurst},
    {"key", 1, 1, runKey},
    {"key-down", 1, 1, runKeyDown},
    {"key-up", 1, 1, runKeyUp},
    {"keysyms", 1, 0, runKeysyms},
    {"act", 0, 1, runAct},
    {"resize", 3, 1, runResize},
    {"net-resize", 3, 1, runNetResize},
    {"maximise", 1, 1, runMaximise},
    {"net-close", 1, 1, runNetClose},
    {"delete", 1, 1, runDelete},
    {"ping", 2, 0, runPing},
    {"watch", 1, 0, runWatch},
    {"settle", 2, 0, runSettle},
    {"quiet", 1, 0, runQuiet},
    {"bells", 0, 0, runBells},
    {"audible-bell", 0, 0, runAudibleBell},
    {"owner", 1, 0, runOwner},
};

static const struct Command* commandNamed(const char* name)
{
    for (size_t i = 0; i < sizeof commands / sizeof commands[0]; ++i)
        if (strcmp(commands[i].name, name) == 0)
            return &commands[i];
    return NULL;
}

int serveCommands(void)
{
    struct Probe probe;
    if (probeOpen(&probe) != 0)
        return 1;
    char line[512];
    while (fgets(line, sizeof line, stdin)) {
        char* args[8] = {0};
        int count = 0;
        for (char* word = strtok(line, " \t\r\n"); word && count < 8; word = strtok(NULL, " \t\r\n"))
            args[count++] = word;
        if (count == 0)
            continue;
        if (strcmp(args[0], "quit") == 0)
            break;
        const struct Command* command = commandNamed(args[0]);
        if (command == NULL || command->arguments != count - 1) {
            reply("err unknown command or wrong arguments: %s", args[0]);
            continue;
        }
        probe.xErrors = 0;
        if (command->act)
            markAct(&probe);
        command->run(&probe, args + 1);
    }
    probeClose(&probe);
    return 0;
}
