// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "art/vector_drawing.h"
#include "window/cached_painting.h"

#include <QWidget>

namespace karvell {

// Shows a vector drawing at its natural size, unstretched, cut off by the
// control's box, on the window's background. The drawing is rendered once, at
// the screen's pixel ratio, and the rendering reused: rendering the vectors on
// every show is far dearer. The picture has one look, so its paintings' key
// is a constant.
class PictureControl final : public CachingControl<QWidget, int> {
    Q_OBJECT

public:
    PictureControl(const VectorDrawing& drawing, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const VectorDrawing& drawing_;
};

} // namespace karvell
