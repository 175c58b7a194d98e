// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/picture_control.h"

#include <QPainter>
#include <QSvgRenderer>

#include <utility>

namespace karvell {

PictureControl::PictureControl(QString drawingPath, QWidget* parent)
    : QWidget(parent)
    , drawingPath_(std::move(drawingPath))
{
    // The rendering carries the window's background between the coins, so the
    // window need not paint its own beneath the picture first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PictureControl::event(QEvent* event)
{
    if (changesEveryPainting(event))
        rendering_.clear();
    return QWidget::event(event);
}

void PictureControl::paintEvent(QPaintEvent*)
{
    rendering_.paint(*this, 0, [this](QPainter& painter) {
        QSvgRenderer drawing(drawingPath_);
        drawing.render(&painter, QRectF(QPointF(0, 0), QSizeF(drawing.defaultSize())));
    });
}

} // namespace karvell
