// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "game/digit_source.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace karvell {

enum class Reel : std::uint8_t { Left, Middle, Right };

constexpr std::array<Reel, 3> reels{Reel::Left, Reel::Middle, Reel::Right};

// What the spin needs of the window: the reels' captions and the win picture.
class SpinView {
public:
    virtual ~SpinView() = default;
    virtual void setWinPictureVisible(bool visible) = 0;
    virtual void setReelCaption(Reel reel, std::string_view caption) = 0;
    virtual std::string reelCaption(Reel reel) const = 0;
};

// The system beep, behind a seam so that tests run silent and count beeps.
class Bell {
public:
    virtual ~Bell() = default;
    virtual void ring() = 0;
};

// One press of START: hide the win picture, draw a digit into each reel from
// left to right, and on any 7 show the picture and then ring the bell once.
void spin(SpinView& view, DigitSource& digits, Bell& bell);

} // namespace karvell
