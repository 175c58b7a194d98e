// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

namespace karvell {

// Keeps off standard error what the toolkit's bridge to screen readers says
// of its own dealings with a running reader, where the player loses nothing:
// - it hands each key to the reader before the window sees it; when the reader
//   answers late, it delivers the key anyway and warns, and again when the
//   late answer comes;
// - newer readers ask it for window events it has no name for (Orca 48's
//   "Window:Destroy:"), which it says it does not handle; the reader gets
//   every other event it asked for;
// - newer readers ask the program for the address of its own accessibility
//   bus, which the bridge lists but does not answer (Qt 6.11); the reader goes
//   on through the shared accessibility bus.
// Other messages pass as before.
void quietenScreenReaderBridge();

} // namespace karvell
