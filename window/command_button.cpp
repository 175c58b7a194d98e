// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/command_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace karvell {

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : CachingControl(caption, parent)
{
    paintings_.keepOnlyUnderTheToolkitsStyles();
}

bool CommandButton::event(QEvent* event)
{
    const bool handled = CachingControl::event(event);
    // The style's polish marks buttons as see-through; the cached paintings
    // cover every pixel, so the window need not paint beneath them.
    if (event->type() == QEvent::Polish)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

namespace {

bool pressesAButton(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Select || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (pressesAButton(key)) {
        if (event->isAutoRepeat() || key == heldKey_) {
            event->accept();
            return;
        }
        heldKey_ = key;
    }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (!enter || !plain) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // Enter clicks as it goes down; Space, as the toolkit has it, as it comes up.
    click();
    event->accept();
}

void CommandButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat() && event->key() == heldKey_)
        heldKey_ = 0;
    QPushButton::keyReleaseEvent(event);
}

void CommandButton::focusOutEvent(QFocusEvent* event)
{
    // The key's release goes wherever the focus went.
    heldKey_ = 0;
    QPushButton::focusOutEvent(event);
}

// The toolkit repaints a button at once when it is pressed and again when it
// is released, the second time before its click has run. Deferred, those
// repaints join the next one, with what the click changed: a click whose
// press and release arrive together is painted and sent to the screen once,
// and a slower one twice, pressed and then released, rather than three times.
void CommandButton::mousePressEvent(QMouseEvent* event)
{
    setUpdatesEnabled(false);
    QPushButton::mousePressEvent(event);
    setUpdatesEnabled(true);
}

void CommandButton::mouseReleaseEvent(QMouseEvent* event)
{
    setUpdatesEnabled(false);
    QPushButton::mouseReleaseEvent(event);
    setUpdatesEnabled(true);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QPair<qint64, QString> look(qint64(option.state) | qint64(option.features) << 32, option.text);
    paintings_.paint(*this, look,
        [this, &option](QPainter& painter) { style()->drawControl(QStyle::CE_PushButton, &option, &painter, this); });
}

} // namespace karvell
