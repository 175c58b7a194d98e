// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

namespace karvell {

class Bell;
class DigitSource;
class Form;

// Binds the game's three handlers to a form: its load seeds the digits from the
// clock, START spins and has screen readers say what the spin shows, and FINE
// ends the program.
void bindGameHandlers(Form& form, DigitSource& digits, Bell& bell);

} // namespace karvell
