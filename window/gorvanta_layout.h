// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "window/layout.h"

namespace karvell {

// The window of gorvanta, the earlier build: larger than its stored size, with
// the platform's default frame, colours and icon.
const Layout& gorvantaLayout();

} // namespace karvell
