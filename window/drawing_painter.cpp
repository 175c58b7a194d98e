// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/drawing_painter.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <QtMath>

#include <map>
#include <tuple>

namespace karvell {
namespace {

// An SVG outline's corners are mitred up to four times the line's width.
constexpr qreal svgMiterLimit = 4;

QColor toQColor(DrawingColour colour)
{
    return {colour.red, colour.green, colour.blue};
}

QPointF toQPoint(DrawingPoint point)
{
    return {point.x, point.y};
}

QPen outlinePen(const std::optional<Outline>& outline)
{
    if (!outline)
        return Qt::NoPen;
    QPen pen(toQColor(outline->colour), outline->width, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin);
    pen.setMiterLimit(svgMiterLimit);
    return pen;
}

QPolygonF polygon(std::span<const DrawingPoint> points)
{
    QPolygonF corners;
    corners.reserve(static_cast<qsizetype>(points.size()));
    for (const DrawingPoint point : points)
        corners << toQPoint(point);
    return corners;
}

QPainterPath band(const Shape& shape)
{
    const qreal left = shape.at.x;
    const qreal top = shape.at.y;
    const qreal width = 2 * shape.size.x;
    QPainterPath path(QPointF(left, top));
    path.lineTo(left, top + shape.depth);
    // The lower half of the ellipse, from its left end to its right.
    path.arcTo(QRectF(left, top + shape.depth - shape.size.y, width, 2 * shape.size.y), 180, 180);
    path.lineTo(left + width, top);
    path.closeSubpath();
    return path;
}

void paintShape(QPainter& painter, const Shape& shape)
{
    painter.setPen(outlinePen(shape.outline));
    painter.setBrush(shape.fill ? QBrush(toQColor(*shape.fill)) : QBrush(Qt::NoBrush));
    switch (shape.kind) {
    case ShapeKind::Ellipse:
        painter.drawEllipse(toQPoint(shape.at), qreal(shape.size.x), qreal(shape.size.y));
        break;
    case ShapeKind::Polygon:
        painter.drawPolygon(polygon(shape.points), Qt::WindingFill);
        break;
    case ShapeKind::Band:
        painter.drawPath(band(shape));
        break;
    case ShapeKind::Lines:
        for (std::size_t i = 0; i + 1 < shape.points.size(); i += 2)
            painter.drawLine(toQPoint(shape.points[i]), toQPoint(shape.points[i + 1]));
        break;
    }
}

void paintShapes(QPainter& painter, std::span<const Shape> shapes)
{
    for (const Shape& shape : shapes)
        paintShape(painter, shape);
}

// The box a shape's paint stays inside: its geometry, and round it half its
// outline, which a mitred corner may stretch to the mitre limit.
QRectF paintedBox(const Shape& shape)
{
    QRectF box;
    switch (shape.kind) {
    case ShapeKind::Ellipse:
        box = QRectF(shape.at.x - shape.size.x, shape.at.y - shape.size.y, 2 * shape.size.x, 2 * shape.size.y);
        break;
    case ShapeKind::Band:
        box = QRectF(shape.at.x, shape.at.y, 2 * shape.size.x, shape.depth + shape.size.y);
        break;
    case ShapeKind::Polygon:
    case ShapeKind::Lines:
        box = polygon(shape.points).boundingRect();
        break;
    }
    const qreal reach = shape.outline ? shape.outline->width / 2 * svgMiterLimit : 0;
    return box.adjusted(-reach, -reach, reach, reach);
}

QRectF paintedBox(const DrawingPart& part)
{
    QRectF box;
    for (const Shape& shape : part.shapes)
        box |= paintedBox(shape);
    return box;
}

// Where a part's origin falls inside a device pixel, in the 64ths of a pixel
// that the rasterizer resolves.
constexpr int subpixels = 64;

// A part painted on its own, at the device's scale and with its origin that
// far into a device pixel, onto transparent premultiplied pixels; `corner` is
// where the image's top left pixel lies from the pixel that holds the origin.
struct PartImage {
    QImage image;
    QPoint corner;
};

PartImage paintedPart(const DrawingPart& part, qreal scale, QPointF fraction, qreal ratio)
{
    const QRectF reach = QTransform::fromScale(scale, scale).mapRect(paintedBox(part)).translated(fraction);
    // A pixel more all round, for the antialiasing of the edges.
    const QPoint corner(qFloor(reach.left()) - 1, qFloor(reach.top()) - 1);
    const QSize size(qCeil(reach.right()) + 1 - corner.x(), qCeil(reach.bottom()) + 1 - corner.y());
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(fraction - QPointF(corner));
        painter.scale(scale, scale);
        paintShapes(painter, part.shapes);
    }
    image.setDevicePixelRatio(ratio);
    return {.image = image, .corner = corner};
}

void paintInPlace(QPainter& painter, const VectorDrawing& drawing)
{
    for (const PlacedPart& placed : drawing.parts) {
        painter.save();
        painter.translate(toQPoint(placed.at));
        paintShapes(painter, placed.part->shapes);
        painter.restore();
    }
}

} // namespace

void paintDrawing(QPainter& painter, const VectorDrawing& drawing)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform toDevice = painter.deviceTransform();
    const bool scaledAlike = toDevice.type() <= QTransform::TxScale && toDevice.m11() == toDevice.m22();
    if (!scaledAlike) {
        paintInPlace(painter, drawing);
        painter.restore();
        return;
    }

    // Painting the shapes costs far more than copying pixels, and a drawing's
    // parts repeat (the coins of a pile are alike). So each part is painted
    // once for each fraction of a device pixel at which its origin lands, and
    // copied to every place it has there: one for one onto device pixels,
    // laid over what is painted already, as its shapes would have been.
    const qreal scale = toDevice.m11();
    const qreal ratio = painter.device()->devicePixelRatio();
    std::map<std::tuple<const DrawingPart*, int, int>, PartImage> images;
    painter.resetTransform();
    // What is left is the ratio, and any offset the painter is redirected by.
    const QTransform fromDevice = painter.deviceTransform().inverted();
    for (const PlacedPart& placed : drawing.parts) {
        const QPointF origin = toDevice.map(toQPoint(placed.at));
        const QPoint pixel(qFloor(origin.x()), qFloor(origin.y()));
        const int across = qRound((origin.x() - pixel.x()) * subpixels);
        const int down = qRound((origin.y() - pixel.y()) * subpixels);
        auto found = images.find({placed.part, across, down});
        if (found == images.end()) {
            const QPointF fraction(qreal(across) / subpixels, qreal(down) / subpixels);
            found
                = images
                      .emplace(std::tuple(placed.part, across, down), paintedPart(*placed.part, scale, fraction, ratio))
                      .first;
        }
        const PartImage& part = found->second;
        painter.drawImage(fromDevice.map(QPointF(pixel + part.corner)), part.image);
    }
    painter.restore();
}

} // namespace karvell
