// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace karvell {

class Form;

// What the window shows after a spin, in words for a screen reader to say: the
// reels' digits from left to right and, while it shows, the win picture's name.
QString spokenOutcome(const Form& form);

} // namespace karvell
