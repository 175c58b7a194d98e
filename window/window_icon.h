// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "window/layout.h"

#include <QIcon>

namespace karvell {

// The icon a window record names: the icon file's own images at the sizes they
// were drawn for and, where the record gives a vector drawing, that drawing
// rendered at every other size, so that the icon stays sharp at any scale.
QIcon iconOfWindow(const WindowRecord& record);

} // namespace karvell
