// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "window/layout.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <string_view>

namespace karvell {

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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
