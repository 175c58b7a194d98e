// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace karvell::testing {

// The part of `area` where anything but the ground was drawn: pixels whose
// grey level differs from the ground's by more than `contrast`. Null where
// only the ground shows.
QRect inkBounds(const QImage& image, const QRect& area, QRgb ground, int contrast = 48);

} // namespace karvell::testing
