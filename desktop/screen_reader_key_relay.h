// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

namespace karvell {

// The toolkit hands each key to a running screen reader before the window
// sees it. When the reader answers late, the toolkit delivers the key anyway
// and warns on standard error, and again when the late answer comes; the key
// is not lost, so a player is not told. Other messages pass as before.
void quietenScreenReaderKeyRelay();

} // namespace karvell
