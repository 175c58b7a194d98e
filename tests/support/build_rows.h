// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "support/expected_windows.h"
#include "window/layout.h"

#include <QMetaType>

#include <initializer_list>
#include <span>
#include <string_view>

Q_DECLARE_METATYPE(const karvell::Layout*)

namespace karvell::testing {

// One of the programs built from this code, as a data-driven test meets it.
struct Build {
    const char* name;
    const Layout* layout;
    ExpectedWindow expected;
};

// Every build, in the order builds.json lists them: karvell, the later build,
// first.
std::span<const Build> builds();

// The build of that name, or of that layout; a test that asks for one that is
// not there fails.
const Build& build(std::string_view name);
const Build& buildOf(const Layout* layout);

// The column through which a data-driven test receives a build's layout.
void addBuildColumn();

// That column, and a row for each build named after it.
void addBuildRows();

// That column, a column of text named column, and a row for each build and
// each of the values, named after both.
void addBuildRows(const char* column, std::initializer_list<const char*> values);

} // namespace karvell::testing
