#include "window/picture_control.h"

#include <QPainter>
#include <QSvgRenderer>

#include <utility>

namespace karvell {

PictureControl::PictureControl(QString drawingPath, QWidget* parent)
    : QWidget(parent)
    , drawingPath_(std::move(drawingPath))
{
}

const QPixmap& PictureControl::rendered()
{
    const qreal ratio = devicePixelRatioF();
    if (!rendered_.isNull() && rendered_.devicePixelRatio() == ratio)
        return rendered_;

    QSvgRenderer drawing(drawingPath_);
    const QSize naturalSize = drawing.defaultSize();
    rendered_ = QPixmap(naturalSize * ratio);
    rendered_.setDevicePixelRatio(ratio);
    rendered_.fill(Qt::transparent);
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
