// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "support/ink_bounds.h"

#include <QtGlobal>

namespace karvell::testing {

QRect inkBounds(const QImage& image, const QRect& area, QRgb ground, int contrast)
{
    // Uniting a null rectangle with a pixel gives that pixel, so the first hit starts the bounds.
    // bottom() and right() are inclusive, hence <= below.
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAbs(qGray(image.pixel(x, y)) - qGray(ground)) > contrast)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace karvell::testing
