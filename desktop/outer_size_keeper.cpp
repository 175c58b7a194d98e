// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/outer_size_keeper.h"

#include "desktop/wayland_frame_shadow.h"
#include "desktop/x11_window_place.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

// The toolkit's X events come as XCB's; only their shapes are read here.
#include <xcb/xcb.h>

namespace karvell {
namespace {

class OuterSizeKeeper final : public QObject, public QAbstractNativeEventFilter {
public:
    OuterSizeKeeper(QWidget& window, QSize outerSize, bool fixedSize)
        : QObject(&window)
        , window_(window)
        , outerSize_(outerSize)
        , fixedSize_(fixedSize)
        , frameExtents_(frameExtentsAtom())
    {
        setClientSize(outerSize);
        window.installEventFilter(this);
        if (frameExtents_ != 0)
            QCoreApplication::instance()->installNativeEventFilter(this);
    }

    // An X window manager sets the frame's extents in a property of the
    // window, and may do so after the window's last move or resize (Weston's
    // does under load); the toolkit reads them anew then, but tells the
    // widget nothing. So a change of the property fits the window too, once
    // the toolkit has seen it.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        const QWindow* handle = window_.windowHandle();
        if (change->atom == frameExtents_ && handle != nullptr && change->window == handle->winId())
            QMetaObject::invokeMethod(this, &OuterSizeKeeper::fitToLateFrame, Qt::QueuedConnection);
        return false;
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

    // Most managers tell the extents as they take the window in, before the
    // toolkit has heard where they put it: a resize then would send the old
    // place along with the new size and move the window by its frame. The
    // place comes with a Move, which fits the window in its turn; so here the
    // window is fitted only where the server's place and the toolkit's agree.
    void fitToLateFrame()
    {
        const QWindow* handle = window_.windowHandle();
        if (handle != nullptr && toolkitKnowsPlace(*handle))
            fitToFrame();
    }

    void fitToFrame()
    {
        const QWindow* handle = window_.windowHandle();
        if (handle == nullptr || window_.isMaximized() || window_.isFullScreen() || window_.isMinimized())
            return;
        // A shadow drawn around the frame is no part of the outer size.
        const QMargins frame = handle->frameMargins() - toolkitFrameShadow();
        if (frame.isNull() || frame == fittedFrame_)
            return;
        fittedFrame_ = frame;
        setClientSize(outerSize_.shrunkBy(frame));
        // Once fitted, a sizable window is the user's to resize.
        if (!fixedSize_) {
            window_.removeEventFilter(this);
            if (watchedHandle_ != nullptr)
                watchedHandle_->removeEventFilter(this);
            if (frameExtents_ != 0)
                QCoreApplication::instance()->removeNativeEventFilter(this);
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
    xcb_atom_t frameExtents_;
    QMargins fittedFrame_;
    QPointer<QWindow> watchedHandle_;
};

} // namespace

void keepOuterSize(QWidget& window, QSize outerSize, bool fixedSize)
{
    new OuterSizeKeeper(window, outerSize, fixedSize);
}

} // namespace karvell
