// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "window/cached_painting.h"

#include <QLabel>
#include <QRectF>
#include <QTextOption>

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

    // Whether the other label paints every caption as this one does.
    bool paintsAlike(const CaptionLabel& other) const;

    // Keeps one set of paintings with the other label, which paints alike.
    void sharePaintingsWith(CaptionLabel& other) { paintings_.shareWith(other.paintings_); }

    // Where the caption's character at offset stands in the label, as painted;
    // empty past the caption's end.
    QRectF characterBox(int offset) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTextOption captionOption() const;
};

} // namespace karvell
