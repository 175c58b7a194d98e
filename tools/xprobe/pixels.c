// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "pixels.h"

#include "reply.h"

#include <X11/Xutil.h>
#include <stdint.h>
#include <stdio.h>

// The bounds on each channel alone would let pale yellows in, so red must also lead green by 40:
// 255,165,0 passes, while 230,200,50 fails because 230 < 240.
int isOrange(unsigned r, unsigned g, unsigned b)
{
    return r >= 200 && g >= 100 && g <= 215 && b <= 110 && r >= g + 40;
}

// NULL for an empty rectangle, or when the server refuses it, as it does one reaching outside the
// window. The caller destroys the picture.
static XImage* image(struct Probe* probe, Window window, int x, int y, int width, int height)
{
    // Checked before the casts, which would turn a negative size into a huge one.
    if (width <= 0 || height <= 0)
        return NULL;
    return XGetImage(probe->display, window, x, y, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
}

static void rgb(XImage* picture, int x, int y, unsigned* r, unsigned* g, unsigned* b)
{
    // For example, 0xFF8000 splits into 255, 128 and 0.
    const unsigned long pixel = XGetPixel(picture, x, y);
    /* The test server runs at depth 24, eight bits a channel. */
    *r = (unsigned)((pixel & picture->red_mask) >> 16);
    *g = (unsigned)((pixel & picture->green_mask) >> 8);
    *b = (unsigned)(pixel & picture->blue_mask);
}

void answerStats(struct Probe* probe, Window window, int x, int y, int width, int height)
{
    XImage* picture = image(probe, window, x, y, width, height);
    if (picture == NULL) {
        reply("err cannot read %dx%d+%d+%d", width, height, x, y);
        return;
    }
    long dark = 0, orange = 0, grey = 0;
    uint64_t hash = 1469598103934665603ULL;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            unsigned r, g, b;
            rgb(picture, column, row, &r, &g, &b);
            // The three classes cannot overlap, as orange needs a red of at least 200; a pixel in
            // none of them shows only in the total and the hash.
            dark += r < 64 && g < 64 && b < 64;
            orange += isOrange(r, g, b);
            grey += r == 128 && g == 128 && b == 128;
            // Each pixel enters as one 24-bit number, row by row, and the product wraps modulo
            // 2^64. The size is not mixed in, so one colour filling 2x3 or 3x2 hashes alike.
            hash = (hash ^ ((r << 16) | (g << 8) | b)) * 1099511628211ULL;
        }
    XDestroyImage(picture);
    reply("ok %ld %ld %ld %ld %016llx", (long)width * height, dark, orange, grey, (unsigned long long)hash);
}

void answerGrab(struct Probe* probe, Window window, int x, int y, int width, int height, const char* path)
{
    XImage* picture = image(probe, window, x, y, width, height);
    // Opened only once the picture is read, so a failed read leaves an existing file untouched.
    FILE* file = picture && path ? fopen(path, "wb") : NULL;
    if (file == NULL) {
        if (picture)
            XDestroyImage(picture);
        reply("err cannot grab %dx%d+%d+%d to %s", width, height, x, y, path ? path : "(none)");
        return;
    }
    fprintf(file, "P6\n%d %d\n255\n", width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            unsigned r, g, b;
            rgb(picture, column, row, &r, &g, &b);
            fputc((int)r, file);
            fputc((int)g, file);
            fputc((int)b, file);
        }
    fclose(file);
    XDestroyImage(picture);
    reply("ok");
}
