// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "support/expected_windows.h"
#include "window/layout.h"

#include <QMetaType>

#include <array>
#include <initializer_list>

Q_DECLARE_METATYPE(const karvell::Layout*)

namespace karvell::testing {

// One of the two programs built from this code, as a data-driven test meets it.
struct Build {
    const char* name;
    const Layout* layout;
    ExpectedWindow expected;
};

// karvell, the later build, then gorvanta, the earlier one.
const std::array<Build, 2>& builds();

// The column through which a data-driven test receives a build's layout.
void addBuildColumn();

// That column, and a row for each build named after it.
void addBuildRows();

// That column, a column of text named column, and a row for each build and
// each of the values, named after both.
void addBuildRows(const char* column, std::initializer_list<const char*> values);

} // namespace karvell::testing
