// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "art/vector_drawing.h"

namespace karvell {

// The pile of gold coins a win shows, as art/draw_coins.py draws it: the same
// shapes as coins.svg.
extern const VectorDrawing coinsDrawing;

} // namespace karvell
