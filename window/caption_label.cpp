// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/caption_label.h"

#include <QAccessible>
#include <QPainter>
#include <QTextOption>

namespace karvell {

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
        drawFrame(&painter);
        QTextOption option(alignment());
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        painter.drawText(QRectF(contentsRect()), text(), option);
    });
}

} // namespace karvell
