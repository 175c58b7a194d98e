// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

namespace karvell {

// The compositor's own bell, where it offers one (the xdg_system_bell_v1
// protocol: GNOME Shell and Mutter 47 on; KWin 6.3 offers none): the
// compositor plays it in the desktop's sound, or flashes, as the player
// chose.
class WaylandSystemBell {
public:
    WaylandSystemBell();
    ~WaylandSystemBell();

    WaylandSystemBell(const WaylandSystemBell&) = delete;
    WaylandSystemBell& operator=(const WaylandSystemBell&) = delete;

    // Whether the session's compositor offers it; asked of the compositor
    // the first time only.
    bool offered();

    // Rings it and returns at once.
    void ring();

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

} // namespace karvell
