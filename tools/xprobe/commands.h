// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#ifndef XPROBE_COMMANDS_H
#define XPROBE_COMMANDS_H

/* Answers the commands on standard input until "quit" or its end (see
 * commands.c); the exit status. */
int serveCommands(void);

#endif
