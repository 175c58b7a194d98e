#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace karvell {

// Shows a vector drawing at its natural size, unstretched, cut off by the
// control's box, on the window's background. The drawing is rendered once, at
// the screen's pixel ratio, and the pixmap reused: rendering the vectors on
// every show is far dearer.
class PictureControl final : public QWidget {
    Q_OBJECT

public:
    PictureControl(QString drawingPath, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& rendered();

    QString drawingPath_;
    QPixmap rendered_;
    QColor renderedGround_;
};

} // namespace karvell
