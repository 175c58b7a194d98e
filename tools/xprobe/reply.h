// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#ifndef XPROBE_REPLY_H
#define XPROBE_REPLY_H

/* One answer line on standard output, flushed at once: the driver at the
 * other end of the pipe waits for it. */
void reply(const char* format, ...);

#endif
