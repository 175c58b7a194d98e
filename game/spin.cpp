// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "game/spin.h"

#include "game/digit.h"

#include <charconv>
#include <string>

namespace karvell {
namespace {

double captionNumber(const std::string& caption)
{
    double number = 0.0;
    const auto [end, error] = std::from_chars(caption.data(), caption.data() + caption.size(), number);
    // A caption that is not a whole number can never count as a 7.
    if (error != std::errc{} || end != caption.data() + caption.size())
        return -1.0;
    return number;
}

} // namespace

void spin(SpinView& view, DigitSource& digits, Bell& bell)
{
    view.setWinPictureVisible(false);

    for (const Reel reel : reels)
        view.setReelCaption(reel, std::to_string(digitOf(digits.nextValue())));

    // The reels as shown are what the player judges, so the win is decided on
    // the captions read back rather than on the digits just drawn. Every caption
    // is read back, even after a 7 has been found: `|| won` comes last on
    // purpose, so that no reel is skipped by short-circuiting.
    bool won = false;
    for (const Reel reel : reels)
        won = (captionNumber(view.reelCaption(reel)) == 7.0) || won;

    if (won) {
        view.setWinPictureVisible(true);
        bell.ring();
    }
}

} // namespace karvell
