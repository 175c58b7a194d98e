// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

namespace karvell::testing {

// Anonymous memory of this process in KiB: what the program itself holds, as
// opposed to mapped files and libraries. Not above zero where the kernel does
// not tell.
qint64 anonymousMemoryKiB();

} // namespace karvell::testing
