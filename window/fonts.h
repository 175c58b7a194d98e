// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

namespace karvell {

// The large font of the layouts: "MS Sans Serif" 24 pt bold, falling back to
// the scalable bold sans-serifs Debian ships, in this order.
QFont largeFont();

// The window's own font, the toolkit's default, for controls without a font
// of their own.
QFont windowFont();

} // namespace karvell
