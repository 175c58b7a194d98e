// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/picture_control.h"

#include <QPainter>
#include <QSvgRenderer>

#include <utility>

namespace karvell {

PictureControl::PictureControl(QString drawingPath, QWidget* parent)
    : CachingControl(parent)
    , drawingPath_(std::move(drawingPath))
{
    // The rendering carries the window's background between the coins, so the
    // window need not paint its own beneath the picture first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureControl::paintEvent(QPaintEvent*)
{
    paintings_.paint(*this, 0, [this](QPainter& painter) {
        QSvgRenderer drawing(drawingPath_);
        drawing.render(&painter, QRectF(QPointF(0, 0), QSizeF(drawing.defaultSize())));
    });
}

} // namespace karvell
