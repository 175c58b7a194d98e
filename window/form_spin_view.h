// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "game/spin.h"

namespace karvell {

class Form;

// The spin's view of a form: the reels are Label1, Label2 and Label3 from left
// to right, and the win picture is Image1.
class FormSpinView final : public SpinView {
public:
    explicit FormSpinView(Form& form);

    void setWinPictureVisible(bool visible) override;
    void setReelCaption(Reel reel, std::string_view caption) override;
    std::string reelCaption(Reel reel) const override;

private:
    Form& form_;
};

} // namespace karvell
