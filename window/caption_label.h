// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "window/cached_painting.h"

#include <QLabel>

namespace karvell {

// A label whose caption wraps inside its box: at word boundaries where it can,
// and between letters where a single word is wider than the box, so that no
// letter is ever cut off by the label's edge.
class CaptionLabel final : public CachingControl<QLabel, QString> {
    Q_OBJECT

public:
    CaptionLabel(const QString& caption, QWidget* parent);

    // Shows the caption, and tells screen readers of it: the toolkit tells
    // them of a label's new text only while the label has no name of its own,
    // and the reels are named for their places.
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

    // Reels show one of ten digits, so a painting per caption is few.
};

} // namespace karvell
