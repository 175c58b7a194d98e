// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/drawing_painter.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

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

} // namespace

void paintDrawing(QPainter& painter, const VectorDrawing& drawing)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Shape& shape : drawing.shapes)
        paintShape(painter, shape);
    painter.restore();
}

} // namespace karvell
