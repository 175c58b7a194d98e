// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "support/anonymous_memory.h"

#include <QFile>
#include <QRegularExpression>

namespace karvell::testing {

qint64 anonymousMemoryKiB()
{
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return -1;
    // MultilineOption lets ^ match at the start of a line inside the text. If no line matches,
    // captured(1) is empty and converts to 0, not -1.
    const QRegularExpression line(QStringLiteral("^Anonymous:\\s+(\\d+) kB"), QRegularExpression::MultilineOption);
    return line.match(QString::fromLatin1(rollup.readAll())).captured(1).toLongLong();
}

} // namespace karvell::testing
