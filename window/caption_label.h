#pragma once

#include <QLabel>

namespace karvell {

// A label whose caption wraps inside its box: at word boundaries where it can,
// and between letters where a single word is wider than the box, so that no
// letter is ever cut off by the label's edge.
class CaptionLabel final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace karvell
