// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "window/layout.h"

namespace karvell {

// The window of karvell, the later build.
const Layout& karvellLayout();

} // namespace karvell
