// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/outer_size_keeper.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QPointer>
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
            watchHandle();
            fitToFrame();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
        case QEvent::Expose:
            fitToFrame();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The toolkit's Wayland platform draws the frame itself, and in Qt 6.11
    // makes it only after the widget's Show, which then finds no frame;
    // nothing tells the widget, but the window's first Expose comes after.
    // Under an X window manager the Expose comes before the window's place
    // is known, and a resize then would put the frame where the client
    // should be: there the Move and Resize that bring the place suffice.
    void watchHandle()
    {
        QWindow* handle = window_.windowHandle();
        if (handle != nullptr && handle != watchedHandle_
            && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            handle->installEventFilter(this);
            watchedHandle_ = handle;
        }
    }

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
        if (!fixedSize_) {
            window_.removeEventFilter(this);
            if (watchedHandle_ != nullptr)
                watchedHandle_->removeEventFilter(this);
        }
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
    QPointer<QWindow> watchedHandle_;
};

} // namespace

void keepOuterSize(QWidget& window, QSize outerSize, bool fixedSize)
{
    new OuterSizeKeeper(window, outerSize, fixedSize);
}

} // namespace karvell
