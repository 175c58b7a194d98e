// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

namespace karvell {

// On X11, asks the server to repeat a held key as presses alone, without a
// release before each, so that the buttons see a held key as held. Elsewhere
// it does nothing: Wayland's repeats come from the toolkit, marked as such.
void repeatHeldKeysAsPressesOnly();

} // namespace karvell
