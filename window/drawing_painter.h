// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "art/vector_drawing.h"

class QPainter;

namespace karvell {

// Paints a vector drawing at its natural size from the painter's origin, its
// outlines and fills as an SVG renderer paints them (flat line ends, mitred
// corners, shapes filled by the non-zero rule), so that it stays as sharp as
// its vectors at any scale the painter has.
void paintDrawing(QPainter& painter, const VectorDrawing& drawing);

} // namespace karvell
