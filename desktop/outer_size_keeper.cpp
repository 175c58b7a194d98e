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
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QWindow>

// The toolkit's X events come as XCB's; only their shapes are read here.
#include <xcb/xcb.h>

namespace karvell {
namespace {

class OuterSizeKeeper final : public QObject, public QAbstractNativeEventFilter {
public:
    OuterSizeKeeper(QWidget& window, QRect outer, bool fixedSize)
        : QObject(&window)
        , window_(window)
        , place_(outer.topLeft())
        , outerSize_(outer.size())
        , fixedSize_(fixedSize)
        , frameExtents_(frameExtentsAtom())
    {
        setClientSize(outer.size());
        window.move(place_);
        window.installEventFilter(this);
        if (frameExtents_ != 0)
            QCoreApplication::instance()->installNativeEventFilter(this);
    }

    // Works around frame extents told late (Weston's X window manager under load);
    // without it *_frame_extents_test fails.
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
            fitToFrame();
            keepPlace();
            break;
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
    // Works around the toolkit's own Wayland frame made after Show (Qt 6.11);
    // without it *_wayland_only_test fails.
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

    // Works around a fit made before the toolkit knows the place (Metacity, IceWM,
    // KWin with Qt 6.11); without it e2e_*_metacity, _icewm and _kwin fail.
    // Most managers tell the extents as they take the window in, before the
    // toolkit has heard where they put it: a resize then would send the old
    // place along with the new size and move the window by its frame. The
    // place comes with a Move, which fits the window in its turn; so here the
    // window is fitted only where the server's place and the toolkit's agree.
    void fitToLateFrame()
    {
        const QWindow* handle = window_.windowHandle();
        if (handle != nullptr && toolkitKnowsPlace(*handle)) {
            fitToFrame();
            keepPlace();
        }
    }

    // Works around a place worked out from a stale frame (Qt 6.11 with KWin
    // 6.7); without it e2e_*_kwin fails.
    // The widget's place is its frame's. Qt 6.11 hands an X window manager
    // the client's place instead (static gravity), worked out from what the
    // toolkit knows of the frame; but a fit to a frame just reported goes out
    // with the place the toolkit had before, and puts the title bar above the
    // stored place (KWin 6.7's, which does not reparent). So once the fit has
    // come back from the server and the toolkit has heard where the manager
    // put the window, a frame found elsewhere is moved back, once; earlier
    // releases, and managers that honour the place, find it there already.
    void keepPlace()
    {
        QWindow* handle = window_.windowHandle();
        if (placeKept_ || frameExtents_ == 0 || handle == nullptr || fittedFrame_.isNull()
            || window_.size() != outerSize_.shrunkBy(fittedFrame_) || window_.isMaximized() || window_.isFullScreen()
            || !toolkitKnowsPlace(*handle))
            return;
        placeKept_ = true;
        if (handle->framePosition() != place_)
            handle->setFramePosition(place_);
        letGoIfSizable();
    }

    void fitToFrame()
    {
        const QWindow* handle = window_.windowHandle();
        if (handle == nullptr || window_.isMaximized() || window_.isFullScreen() || window_.isMinimized())
            return;
        // A shadow drawn around the frame is no part of the outer size. Only
        // the toolkit's own title bar, on Wayland, draws one.
        const QMargins shadow = watchedHandle_ != nullptr ? toolkitFrameShadow() : QMargins();
        const QMargins frame = handle->frameMargins() - shadow;
        if (frame.isNull() || frame == fittedFrame_)
            return;
        fittedFrame_ = frame;
        placeKept_ = false;
        setClientSize(outerSize_.shrunkBy(frame));
        letGoIfSizable();
    }

    // Once fitted and placed, a sizable window is the user's to resize. Only
    // an X window manager says where it put the window.
    void letGoIfSizable()
    {
        if (fixedSize_ || fittedFrame_.isNull() || (frameExtents_ != 0 && !placeKept_))
            return;
        window_.removeEventFilter(this);
        if (watchedHandle_ != nullptr)
            watchedHandle_->removeEventFilter(this);
        if (frameExtents_ != 0)
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    void setClientSize(QSize size)
    {
        if (fixedSize_)
            window_.setFixedSize(size);
        else
            window_.resize(size);
    }

    QWidget& window_;
    QPoint place_;
    QSize outerSize_;
    bool fixedSize_;
    xcb_atom_t frameExtents_;
    QMargins fittedFrame_;
    bool placeKept_ = false;
    QPointer<QWindow> watchedHandle_;
};

} // namespace

void keepOuterPlaceAndSize(QWidget& window, QRect outer, bool fixedSize)
{
    new OuterSizeKeeper(window, outer, fixedSize);
}

} // namespace karvell
