// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

namespace karvell {

// Works around warnings of the toolkit's that say nothing to the player (Orca
// 48 on, Qt 6.8 and 6.11, sway 1.12); without it *_orca_test and the shells'
// tests fail.
// Keeps off standard error what the toolkit says of its own dealings with the
// session, where the player loses nothing:
// - its bridge to screen readers hands each key to the reader before the
//   window sees it; when the reader answers late, it delivers the key anyway
//   and warns, and again when the late answer comes;
// - newer readers ask the bridge for window events it has no name for (Orca
//   48's "Window:Destroy:"), which it says it does not handle; the reader gets
//   every other event it asked for;
// - newer readers ask the program for the address of its own accessibility
//   bus, which the bridge lists but does not answer (Qt 6.11); the reader goes
//   on through the shared accessibility bus;
// - a session with no desktop portal: newer releases register with it and
//   read the desktop's colour scheme from it as they start, and say so when
//   it is missing; the program asks nothing of a portal;
// - on Wayland, a compositor's word that the keyboard has left a surface
//   that did not have it, which sway 1.12 sends as a keyboard comes to the
//   seat, such as an on-screen keyboard's; the window keeps the focus;
// - on Wayland, the compositor's word that text input has left the window,
//   when it comes after the window has gone as the program ends; the game
//   takes no text.
// Other messages pass as before.
void quietenToolkitChatter();

} // namespace karvell
