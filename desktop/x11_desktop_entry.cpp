// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/x11_desktop_entry.h"

#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

#include <X11/Xlib.h>
#include <array>

namespace karvell {
namespace {

Display* xDisplay()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->display();
}

// KWin reads the first property, GNOME Shell the second; each holds the
// entry's name without its ".desktop".
void nameEntry(Display* display, Window window, const QByteArray& entry)
{
    std::array<char*, 3> names{const_cast<char*>("_KDE_NET_WM_DESKTOP_FILE"), const_cast<char*>("_GTK_APPLICATION_ID"),
        const_cast<char*>("UTF8_STRING")};
    std::array<Atom, 3> atoms{};
    if (XInternAtoms(display, names.data(), int(names.size()), False, atoms.data()) == 0)
        return;
    const auto* bytes = reinterpret_cast<const unsigned char*>(entry.constData());
    for (const Atom property : {atoms[0], atoms[1]})
        XChangeProperty(display, window, property, atoms[2], 8, PropModeReplace, bytes, int(entry.size()));
    // The toolkit maps the window through its own connection, which Xlib's
    // requests reach only when flushed.
    XFlush(display);
}

// The window is made when it first shows: its id changes then, just before
// it maps.
class DesktopEntryNamer final : public QObject {
public:
    explicit DesktopEntryNamer(QWidget& window)
        : QObject(&window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() != QEvent::WinIdChange || window->internalWinId() == 0)
            return false;
        if (Display* display = xDisplay())
            nameEntry(
                display, static_cast<Window>(window->internalWinId()), QGuiApplication::desktopFileName().toUtf8());
        // Once named, the window's events need not pass through here.
        window->removeEventFilter(this);
        deleteLater();
        return false;
    }
};

} // namespace

void nameDesktopEntryOnX11(QWidget& window)
{
    if (xDisplay() != nullptr && !QGuiApplication::desktopFileName().isEmpty())
        new DesktopEntryNamer(window);
}

} // namespace karvell
