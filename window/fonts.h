// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

namespace karvell {

// The large font of the layouts, "MS Sans Serif" 24 pt bold, in the scalable
// bold sans-serifs Debian ships in its place, in this order. The bitmap font
// itself is not asked for: the fonts given to the toolkit are narrowed to
// these (desktop/font_catalogue.cpp), and asking for a family that is not
// there costs the toolkit a pass through fontconfig's rules, a fiftieth of
// the start-up.
QFont largeFont();

// The window's own font, the toolkit's default, for controls without a font
// of their own.
QFont windowFont();

} // namespace karvell
