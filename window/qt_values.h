// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "window/layout.h"

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

#include <string_view>

namespace karvell {

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The box in the window's pixels at 96 dots per inch, which the toolkit scales
// to the screen's density.
inline QRect pixelRect(const TwipsRect& box)
{
    return {
        pixelsFromTwips(box.left), pixelsFromTwips(box.top), pixelsFromTwips(box.width), pixelsFromTwips(box.height)};
}

// Gives a widget a background of its own in the colour, instead of showing
// what lies behind it.
inline void fillBackground(QWidget& widget, Colour colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QColor(colour.red, colour.green, colour.blue));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace karvell
