// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "game/spin.h"

#include <array>

class QWidget;

namespace karvell {

class CaptionLabel;
class Form;

// The spin's view of a form: its three reels, from left to right, and its win
// picture, found once by their names.
class FormSpinView final : public SpinView {
public:
    explicit FormSpinView(const Form& form);

    void setWinPictureVisible(bool visible) override;
    void setReelCaption(Reel reel, std::string_view caption) override;
    std::string reelCaption(Reel reel) const override;

private:
    CaptionLabel& reel(Reel reel) const;

    std::array<CaptionLabel*, 3> reels_;
    QWidget* winPicture_;
};

} // namespace karvell
