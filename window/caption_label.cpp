// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/caption_label.h"

#include <QAccessible>
#include <QPainter>
#include <QTextLayout>
#include <QTransform>

namespace karvell {
namespace {

// Works around the style's box line falling inside the box (Qt 6.8 at 150 %);
// without it scale_factor_1.5_test fails.
// A plain box's line, on the edges of the box in whole device pixels and as
// deep on every side, at any ratio of device pixels to the window's. The
// style's own line falls a device pixel inside the box at a fractional ratio
// (Qt 6.8), where it meets the letters of a reel.
void drawBoxLine(QPainter& painter, const QRect& box, int lineWidth, const QColor& colour)
{
    const QTransform toDevice = painter.deviceTransform();
    const QRectF onDevice = toDevice.mapRect(QRectF(box));
    const int left = qRound(onDevice.left());
    const int top = qRound(onDevice.top());
    const int right = qRound(onDevice.right());
    const int bottom = qRound(onDevice.bottom());
    const int depth = qMax(1, qRound(lineWidth * toDevice.m11()));
    const QTransform fromDevice = toDevice.inverted();
    const auto fill = [&](int x, int y, int width, int height) {
        painter.fillRect(fromDevice.mapRect(QRectF(x, y, width, height)), colour);
    };
    fill(left, top, right - left, depth);
    fill(left, bottom - depth, right - left, depth);
    fill(left, top + depth, depth, bottom - top - 2 * depth);
    fill(right - depth, top + depth, depth, bottom - top - 2 * depth);
}

} // namespace

CaptionLabel::CaptionLabel(const QString& caption, QWidget* parent)
    : CachingControl(caption, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CaptionLabel::setCaption(const QString& caption)
{
    const QString before = text();
    setText(caption);
    if (QAccessible::isActive() && before != caption) {
        QAccessibleTextUpdateEvent update(this, 0, before, caption);
        QAccessible::updateAccessibility(&update);
    }
}

void CaptionLabel::paintEvent(QPaintEvent*)
{
    paintings_.paint(*this, text(), [this](QPainter& painter) {
        if (autoFillBackground())
            painter.fillRect(rect(), palette().color(backgroundRole()));
        if (frameShape() == QFrame::Box && frameShadow() == QFrame::Plain && lineWidth() > 0)
            drawBoxLine(painter, rect(), lineWidth(), palette().color(QPalette::WindowText));
        else
            drawFrame(&painter);
        painter.drawText(QRectF(contentsRect()), text(), captionOption());
    });
}

bool CaptionLabel::paintsAlike(const CaptionLabel& other) const
{
    // All that paintEvent reads, but the caption.
    return size() == other.size() && window() == other.window() && style() == other.style() && font() == other.font()
        && palette() == other.palette() && backgroundRole() == other.backgroundRole()
        && foregroundRole() == other.foregroundRole() && autoFillBackground() == other.autoFillBackground()
        && frameStyle() == other.frameStyle() && lineWidth() == other.lineWidth()
        && midLineWidth() == other.midLineWidth() && contentsRect() == other.contentsRect()
        && alignment() == other.alignment();
}

QTextOption CaptionLabel::captionOption() const
{
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

QRectF CaptionLabel::characterBox(int offset) const
{
    const QRectF box(contentsRect());
    QTextLayout layout(text(), font());
    layout.setTextOption(captionOption());
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        line.setPosition({0, height});
        height += line.height();
    }
    layout.endLayout();
    const QTextLine line = layout.lineForTextPosition(offset);
    if (offset < 0 || offset >= text().size() || !line.isValid())
        return {};
    // The text block stands in the box as painting aligns it.
    qreal top = box.top() + line.y();
    if (alignment() & Qt::AlignVCenter)
        top += (box.height() - height) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += box.height() - height;
    const qreal left = box.left() + line.cursorToX(offset);
    const qreal right = box.left() + line.cursorToX(offset + 1);
    // A line taller than the box, as in the reels, is cut off by it.
    return QRectF(left, top, right - left, line.height()).intersected(box);
}

} // namespace karvell
