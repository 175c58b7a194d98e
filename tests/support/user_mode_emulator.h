// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace karvell::testing {

// The user-mode emulator (qemu-user) that runs this test, where a machine of
// another architecture runs it so; empty where the test runs natively. The
// emulator shows the test its own program as /proc/self/exe, but a thread's
// folder of /proc still shows what the kernel runs: the emulator itself.
QString userModeEmulator();

// Why a case is skipped under that emulator: "run by the user-mode emulator
// PATH, " and what it cannot do; empty where the test runs natively.
QString skippedUnderEmulator(const char* because);

// The same for a case that starts a child process through QProcess, which
// forks with clone flags that the emulator lacks.
QString childProcessSkippedUnderEmulator();

} // namespace karvell::testing
