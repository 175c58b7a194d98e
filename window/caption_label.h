// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "window/cached_painting.h"

#include <QLabel>

namespace karvell {

// A label whose caption wraps inside its box: at word boundaries where it can,
// and between letters where a single word is wider than the box, so that no
// letter is ever cut off by the label's edge.
class CaptionLabel final : public QLabel {
    Q_OBJECT

public:
    CaptionLabel(const QString& caption, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Reels show one of ten digits, so a painting per caption is few.
    CachedPaintings<QString> paintings_;
};

} // namespace karvell
