// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/spoken_outcome.h"

#include "desktop/translations.h"
#include "window/control_names.h"
#include "window/form.h"

namespace karvell {

QString spokenOutcome(const Form& form)
{
    //: What a screen reader says after a spin: the digits on the left, middle
    //: and right reels.
    QString words
        = translated("SpokenOutcome", "%1, %2, %3")
              .arg(form.caption(names::leftReel), form.caption(names::middleReel), form.caption(names::rightReel));
    const QWidget& picture = form.control(names::winPicture);
    if (picture.isVisibleTo(&form))
        //: After a winning spin: the reels' digits as said above, then the name
        //: of the win picture ("Gold coins").
        words = translated("SpokenOutcome", "%1, %2").arg(words, picture.accessibleName());
    return words;
}

} // namespace karvell
