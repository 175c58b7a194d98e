// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/fonts.h"

#include "desktop/font_catalogue.h"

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
    QStringList families;
    for (const char* family : windowFontFamilies)
        families.append(QString::fromLatin1(family));
    families.append(QStringLiteral("sans-serif"));
    font.setFamilies(families);
    font.setPointSize(24);
    font.setWeight(QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace karvell
