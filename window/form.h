// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "window/layout.h"

#include <QWidget>

#include <functional>
#include <string_view>
#include <vector>

namespace karvell {

// The game's one window, built from a layout. Its controls are reached by the
// names their records give (control_names.h), as the toolkit's object names
// of its children, and handlers are bound to its events by name.
class Form final : public QWidget {
    Q_OBJECT

public:
    using Handler = std::function<void()>;

    explicit Form(const Layout& layout);

    // The named control; a name the layout does not hold is a programming error.
    QWidget& control(std::string_view name) const;
    QString caption(std::string_view name) const;
    void setCaption(std::string_view name, const QString& caption);

    void onLoad(Handler handler);
    void onClick(std::string_view buttonName, Handler handler);

    // Runs the load handlers, then shows the window at its stored place and
    // outer size with the focus where the layout puts it.
    void loadAndShow();

private:
    WindowRecord record_;
    std::vector<Handler> loadHandlers_;
};

} // namespace karvell
