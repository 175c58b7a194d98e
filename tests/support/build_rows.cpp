// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "support/build_rows.h"

#include "window/gorvanta_layout.h"
#include "window/karvell_layout.h"

#include <QTest>

namespace karvell::testing {

const std::array<Build, 2>& builds()
{
    static const std::array<Build, 2> both{{
        {"karvell", &karvellLayout(), expectedKarvellWindow},
        {"gorvanta", &gorvantaLayout(), expectedGorvantaWindow},
    }};
    return both;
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
    addBuildColumn();
    QTest::addColumn<QString>(column);
    for (const Build& build : builds())
        for (const char* value : values)
            QTest::addRow("%s %s", build.name, value) << build.layout << QString(value);
}

} // namespace karvell::testing
