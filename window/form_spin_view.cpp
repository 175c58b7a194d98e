// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/form_spin_view.h"

#include "window/caption_label.h"
#include "window/control_names.h"
#include "window/form.h"
#include "window/qt_values.h"

#include <stdexcept>
#include <string>

namespace karvell {
namespace {

// Rejects a control of another type here, at construction; a name the form lacks already throws
// inside Form::control.
CaptionLabel* reelNamed(const Form& form, std::string_view name)
{
    auto* reel = qobject_cast<CaptionLabel*>(&form.control(name));
    if (reel == nullptr)
        throw std::invalid_argument(std::string(name) + " is not a reel");
    return reel;
}

} // namespace

// Keeps bare pointers to the form's children, so the form must outlive this view. The array order
// matches the indices used in reel().
FormSpinView::FormSpinView(const Form& form)
    : reels_{reelNamed(form, names::leftReel), reelNamed(form, names::middleReel), reelNamed(form, names::rightReel)}
    , winPicture_(&form.control(names::winPicture))
{
}

CaptionLabel& FormSpinView::reel(Reel reel) const
{
    switch (reel) {
    case Reel::Left:
        return *reels_[0];
    case Reel::Middle:
        return *reels_[1];
    case Reel::Right:
        break;
    }
    // Right leaves the switch by break, so every path returns a reference.
    return *reels_[2];
}

void FormSpinView::setWinPictureVisible(bool visible)
{
    winPicture_->setVisible(visible);
}

void FormSpinView::setReelCaption(Reel reel, std::string_view caption)
{
    // The parameter hides the method of the same name, hence this->.
    this->reel(reel).setCaption(toQString(caption));
}

std::string FormSpinView::reelCaption(Reel reel) const
{
    return this->reel(reel).text().toStdString();
}

} // namespace karvell
