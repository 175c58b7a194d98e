// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/fonts.h"

#include <QApplication>
#include <QStringList>

namespace karvell {

QFont windowFont()
{
    QFont font = QApplication::font();
    // Every caption is plain ASCII that any of these fonts holds, so no fallback
    // fonts are needed; looking them up would cost a tenth of the start-up.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QFont largeFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    font.setPointSize(24);
    font.setWeight(QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace karvell
