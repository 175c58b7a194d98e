// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/caption_label.h"

#include <QPainter>
#include <QTextOption>

namespace karvell {

CaptionLabel::CaptionLabel(const QString& caption, QWidget* parent)
    : QLabel(caption, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool CaptionLabel::event(QEvent* event)
{
    if (changesEveryPainting(event))
        paintings_.clear();
    return QLabel::event(event);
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
