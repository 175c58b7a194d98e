// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "window/cached_painting.h"

#include <QPushButton>

namespace karvell {

// A push button that Enter presses as well as Space while it has the focus,
// without being the window's default button. A held key is one press: the
// button clicks once for each time the key goes down and comes up again.
// Every click repaints the button twice, pressed and released; each of its few
// looks, told apart by the style's state flags and the caption, is painted
// once.
class CommandButton final : public CachingControl<QPushButton, QPair<qint64, QString>> {
    Q_OBJECT

public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The pressing key that is down, or 0. Its further presses before it
    // comes up are its repeats, whether or not they say so: under XKB's
    // detectable auto-repeat the X server sends a held key's repeats as
    // presses alone.
    int heldKey_ = 0;
};

} // namespace karvell
