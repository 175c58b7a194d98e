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

const QPixmap& PictureControl::rendered()
{
    const qreal ratio = devicePixelRatioF();
    const QColor ground = parentWidget()->palette().color(parentWidget()->backgroundRole());
    if (!rendered_.isNull() && rendered_.devicePixelRatio() == ratio && renderedGround_ == ground)
        return rendered_;

    QSvgRenderer drawing(drawingPath_);
    const QSize naturalSize = drawing.defaultSize();
    rendered_ = QPixmap(size() * ratio);
    rendered_.setDevicePixelRatio(ratio);
    rendered_.fill(ground);
    renderedGround_ = ground;
    QPainter painter(&rendered_);
    drawing.render(&painter, QRectF(QPointF(0, 0), QSizeF(naturalSize)));
    return rendered_;
}

void PictureControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, rendered());
}

} // namespace karvell
