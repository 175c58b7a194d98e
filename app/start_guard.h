// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "app/start_failure.h"

#include <string>

namespace karvell {

// Guards the program's start, from before the toolkit starts until the window
// is shown. What the toolkit says meanwhile (warnings about the session that
// the game does not need) is held back: a start that succeeds says nothing.
// One that fails says why in one line and ends with status 1, instead of the
// toolkit's paragraph of advice and a core dump; a failure that the line
// cannot name is told in the toolkit's own words, with all that was held back.
class StartGuard {
public:
    StartGuard(std::string programName, const StartRequest& request);
    ~StartGuard();

    StartGuard(const StartGuard&) = delete;
    StartGuard& operator=(const StartGuard&) = delete;

    // Ends the start with this line and status 1.
    [[noreturn]] static void fail(const std::string& line);

    // The window is shown: forget what was held back and stop guarding.
    void release();

private:
    bool released_ = false;
};

} // namespace karvell
