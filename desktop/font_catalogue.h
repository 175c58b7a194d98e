// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <array>

namespace karvell {

// The families the window draws with: the large font's, in the order asked
// for, the last of them also the sans-serif that the window's own font
// resolves to on Debian.
inline constexpr std::array<const char*, 2> windowFontFamilies{"Liberation Sans", "DejaVu Sans"};

// Narrows the fonts the toolkit will know of to the families the window draws
// with, before the toolkit starts. Every caption is fixed Latin text that
// these families hold, while the toolkit reads in every font installed,
// which on a desktop with hundreds of fonts costs more than all the rest of
// the start-up. The machine's font settings (hinting, substitutions) still
// apply, a FONTCONFIG_FILE of the user's included. Where none of the families
// is installed the fonts stay as they are. Answers whether fontconfig finds
// any font at all, without which every caption would show as empty boxes.
bool narrowFontsToTheWindows();

} // namespace karvell
