// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <string_view>

namespace karvell {

// Whether the session bus at a D-Bus address takes a connection but does not
// answer it within the patience given: its daemon is stopped or hung. The
// toolkit's accessibility bridge connects to the bus on the main thread while
// the window is built, and waits for as long as the daemon stays silent, so
// such a bus would keep the window from ever showing. A bus that refuses the
// connection, or an address that is not a local socket's, is not hanging: the
// toolkit finds out about those quickly itself.
bool sessionBusHangs(std::string_view address, std::chrono::milliseconds patience);

} // namespace karvell
