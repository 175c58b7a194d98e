// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "window/cached_painting.h"

#include <QString>
#include <QWidget>

namespace karvell {

// Shows a vector drawing at its natural size, unstretched, cut off by the
// control's box, on the window's background. The drawing is rendered once, at
// the screen's pixel ratio, and the rendering reused: rendering the vectors on
// every show is far dearer.
class PictureControl final : public QWidget {
    Q_OBJECT

public:
    PictureControl(QString drawingPath, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString drawingPath_;
    // The picture has one look; the key only stands for it.
    CachedPaintings<int> rendering_;
};

} // namespace karvell
