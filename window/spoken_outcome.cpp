// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/spoken_outcome.h"

#include "window/control_names.h"
#include "window/form.h"

#include <QStringList>

namespace karvell {

QString spokenOutcome(const Form& form)
{
    QStringList words;
    for (const std::string_view reel : {names::leftReel, names::middleReel, names::rightReel})
        words << form.caption(reel);
    const QWidget& picture = form.control(names::winPicture);
    // isVisibleTo ignores whether the form itself is on screen, so only hiding the picture leaves
    // its name out.
    if (picture.isVisibleTo(&form))
        words << picture.accessibleName();
    // Reels captioned 7, 7 and 2 with the picture hidden give "7, 7, 2".
    return words.join(QStringLiteral(", "));
}

} // namespace karvell
