// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "support/user_mode_emulator.h"

#include <QFile>

#include <unistd.h>

namespace karvell::testing {

// Tells whether an emulator runs this process by comparing two /proc links to its program, and
// turns the answer into skip texts. An empty path passes through as an empty text, so a caller
// tests for emptiness alone.
QString userModeEmulator()
{
    const QString shown = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    const QString run = QFile::symLinkTarget(QStringLiteral("/proc/self/task/%1/exe").arg(getpid()));
    // A link that cannot be read counts as a native run.
    return !run.isEmpty() && run != shown ? run : QString();
}

QString skippedUnderEmulator(const char* because)
{
    const QString emulator = userModeEmulator();
    if (emulator.isEmpty())
        return {};
    return QStringLiteral("run by the user-mode emulator %1, %2").arg(emulator, QString::fromUtf8(because));
}

QString childProcessSkippedUnderEmulator()
{
    return skippedUnderEmulator("which cannot start a child the toolkit's way (clone flags)");
}

} // namespace karvell::testing
