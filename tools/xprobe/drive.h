// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#ifndef XPROBE_DRIVE_H
#define XPROBE_DRIVE_H

/* Starts the program that argv names after its options and measures it (see
 * drive.c); argv[0] is the word "drive". The exit status. */
int drive(int argc, char** argv);

#endif
