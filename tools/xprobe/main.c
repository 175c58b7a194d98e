// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

/*
 * The X probe, the one program through which the tests and the benchmark see
 * the X server:
 *
 *   xprobe                           answers commands on standard input, for
 *                                    the tests (commands.c)
 *   xprobe drive [options] -- PROG   starts a program and prints figures of
 *                                    it, for the benchmark (drive.c)
 */
#include "commands.h"
#include "drive.h"

#include <stdio.h>
#include <string.h>

int main(int argc, char** argv)
{
    if (argc == 1)
        return serveCommands();
    if (strcmp(argv[1], "drive") == 0)
        return drive(argc - 1, argv + 1);
    fprintf(stderr, "usage: xprobe, or xprobe drive [options] -- COMMAND [ARG...]\n");
    return 2;
}
