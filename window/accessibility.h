// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

namespace karvell {

// Makes the game's own controls readable by screen readers. A caption label
// reads as static text named by its layout record, or else by its caption,
// whose text is the caption itself: a reel is heard as "Left reel" and then
// its digit. A picture control reads as an image, named and described by its
// record. A form lists only its shown controls, so a screen reader meets the
// win picture only while a player can see it. Installing more than once does
// no harm.
void installAccessibility();

} // namespace karvell
