// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/x11_window_place.h"

#include <QGuiApplication>
#include <QPointF>
#include <QScreen>
#include <QWindow>

#include <X11/Xlib.h>
#include <cmath>

// The round trips go through Xlib, which the program links already. Linking
// XCB as well would put it before the toolkit among the libraries that every
// symbol is looked up in as the program starts, half a million instructions.

namespace karvell {
namespace {

Display* xDisplay()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->display();
}

// Where the X server has the window's client area now, on its root, in
// device pixels.
std::optional<QPoint> serverPlace(Display* display, Window window)
{
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth) == 0)
        return std::nullopt;
    Window child = 0;
    if (XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child) == 0)
        return std::nullopt;
    return QPoint(x, y);
}

} // namespace

std::uint32_t frameExtentsAtom()
{
    Display* display = xDisplay();
    return display == nullptr ? 0 : static_cast<std::uint32_t>(XInternAtom(display, "_NET_FRAME_EXTENTS", False));
}

// The toolkit keeps a scaled window's place in its own pixels, rounded, so
// the two may differ by up to one of those.
bool toolkitKnowsPlace(const QWindow& window)
{
    Display* display = xDisplay();
    const QScreen* screen = window.screen();
    if (display == nullptr || screen == nullptr)
        return false;
    const std::optional<QPoint> server = serverPlace(display, static_cast<Window>(window.winId()));
    if (!server)
        return false;
    const qreal ratio = window.devicePixelRatio();
    const QPoint origin = screen->geometry().topLeft();
    const QPointF recorded = QPointF(origin) + QPointF(window.position() - origin) * ratio;
    const QPointF off = recorded - QPointF(*server);
    return std::abs(off.x()) <= std::ceil(ratio) && std::abs(off.y()) <= std::ceil(ratio);
}

} // namespace karvell
