// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "support/build_rows.h"

#include <QTest>

namespace karvell::testing {

const Build& build(std::string_view name)
{
    for (const Build& each : builds())
        if (each.name == name)
            return each;
    // A string_view need not end in a null character, so its length is passed as the precision.
    // qFatal does not return.
    qFatal("no build is named %.*s", int(name.size()), name.data());
}

const Build& buildOf(const Layout* layout)
{
    // Layouts are matched by address, so a copy with equal records would not be found.
    for (const Build& each : builds())
        if (each.layout == layout)
            return each;
    qFatal("no build has this layout");
}

void addBuildColumn()
{
    QTest::addColumn<const Layout*>("layout");
}

void addBuildRows()
{
    addBuildColumn();
    for (const Build& build : builds())
        QTest::newRow(build.name) << build.layout;
}

void addBuildRows(const char* column, std::initializer_list<const char*> values)
{
    // Columns come before rows, and each row streams its values in column order: "karvell" with
    // "close" gives the row "karvell close".
    addBuildColumn();
    QTest::addColumn<QString>(column);
    for (const Build& build : builds())
        for (const char* value : values)
            QTest::addRow("%s %s", build.name, value) << build.layout << QString(value);
}

} // namespace karvell::testing
