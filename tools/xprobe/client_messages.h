// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

/*
 * The client messages through which window managers and pagers talk to a
 * client, sent as they send them.
 */
#ifndef XPROBE_CLIENT_MESSAGES_H
#define XPROBE_CLIENT_MESSAGES_H

#include "probe.h"

/* A WM_PROTOCOLS message of the named protocol (WM_DELETE_WINDOW,
 * _NET_WM_PING) to the window, stamped with the server's time now; answers
 * the stamp, which a client's answer to a ping carries back. */
Time sendWmProtocol(struct Probe* probe, Window window, const char* protocol);

/* A request about the window to the window manager, of the named type and with
 * up to five values, sent to the root as EWMH has pagers send them. */
void sendToRoot(struct Probe* probe, Window window, const char* type, const long values[5]);

#endif
