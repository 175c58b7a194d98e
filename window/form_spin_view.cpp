// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/form_spin_view.h"

#include "window/form.h"
#include "window/qt_values.h"

namespace karvell {
namespace {

std::string_view reelName(Reel reel)
{
    switch (reel) {
    case Reel::Left:
        return "Label1";
    case Reel::Middle:
        return "Label2";
    case Reel::Right:
        return "Label3";
    }
    return {};
}

} // namespace

FormSpinView::FormSpinView(Form& form)
    : form_(form)
{
}

void FormSpinView::setWinPictureVisible(bool visible)
{
    form_.setControlVisible("Image1", visible);
}

void FormSpinView::setReelCaption(Reel reel, std::string_view caption)
{
    form_.setCaption(reelName(reel), toQString(caption));
}

std::string FormSpinView::reelCaption(Reel reel) const
{
    return form_.caption(reelName(reel)).toStdString();
}

} // namespace karvell
