#include "window/command_button.h"

#include <QKeyEvent>

namespace karvell {

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (!enter || !plain) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // A held Enter does not repeat: one press is one click, as with Space.
    if (!event->isAutoRepeat())
        click();
    event->accept();
}

} // namespace karvell
