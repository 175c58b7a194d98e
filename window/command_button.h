#pragma once

#include <QPushButton>

namespace karvell {

// A push button that Enter presses as well as Space while it has the focus,
// without being the window's default button.
class CommandButton final : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace karvell
