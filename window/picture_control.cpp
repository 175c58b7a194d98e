// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/picture_control.h"

#include "window/drawing_painter.h"

#include <QPainter>

namespace karvell {

PictureControl::PictureControl(const VectorDrawing& drawing, QWidget* parent)
    : CachingControl(parent)
    , drawing_(drawing)
{
    // The rendering carries the window's background between the coins, so the
    // window need not paint its own beneath the picture first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureControl::paintEvent(QPaintEvent*)
{
    paintings_.paint(*this, 0, [this](QPainter& painter) { paintDrawing(painter, drawing_); });
}

} // namespace karvell
