// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/outer_size_keeper.h"

#include <QEvent>
#include <QMargins>
#include <QObject>
#include <QWidget>
#include <QWindow>

namespace karvell {
namespace {

class OuterSizeKeeper final : public QObject {
public:
    OuterSizeKeeper(QWidget& window, QSize outerSize, bool fixedSize)
        : QObject(&window)
        , window_(window)
        , outerSize_(outerSize)
        , fixedSize_(fixedSize)
    {
        setClientSize(outerSize);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            fitToFrame();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void fitToFrame()
    {
        const QWindow* handle = window_.windowHandle();
        if (handle == nullptr || window_.isMaximized() || window_.isFullScreen() || window_.isMinimized())
            return;
        const QMargins frame = handle->frameMargins();
        if (frame.isNull() || frame == fittedFrame_)
            return;
        fittedFrame_ = frame;
        setClientSize(outerSize_.shrunkBy(frame));
        // Once fitted, a sizable window is the user's to resize.
        if (!fixedSize_)
            window_.removeEventFilter(this);
    }

    void setClientSize(QSize size)
    {
        if (fixedSize_)
            window_.setFixedSize(size);
        else
            window_.resize(size);
    }

    QWidget& window_;
    QSize outerSize_;
    bool fixedSize_;
    QMargins fittedFrame_;
};

} // namespace

void keepOuterSize(QWidget& window, QSize outerSize, bool fixedSize)
{
    new OuterSizeKeeper(window, outerSize, fixedSize);
}

} // namespace karvell
