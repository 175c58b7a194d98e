// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "support/ink_bounds.h"

#include <QColor>
#include <QImage>
#include <QRect>

namespace karvell::testing {

// Where the near-black letters of a caption lie in the area: frames and button
// faces are lighter, and do not count.
inline QRect letterBounds(const QImage& image, const QRect& area)
{
    return inkBounds(image, area, qRgb(255, 255, 255), 200);
}

// Text starts at the left of its box; a letter cut off by the box would reach
// its right, top or bottom edge.
inline bool lettersUncut(const QRect& letters, const QRect& box)
{
    return box.adjusted(0, 1, -1, -1).contains(letters);
}

} // namespace karvell::testing
