// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

namespace karvell {

// Guards the toolkit's start-up. Where no display can be opened the toolkit
// reports a fatal error and aborts, dumping core after several lines of
// advice; the program instead says so in one line and exits with status 1.
// Any other failure to start (an unknown platform, a plugin that cannot be
// loaded) is given in the toolkit's own words, also with status 1. Messages
// the toolkit gives meanwhile are held, and passed on once the display is open.
class DisplayGuard {
public:
    explicit DisplayGuard(const char* programPath);
    ~DisplayGuard();

    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // The display is open: pass on what was held and stop guarding.
    void release();

private:
    QtMessageHandler previousHandler_ = nullptr;
    bool released_ = false;
};

} // namespace karvell
