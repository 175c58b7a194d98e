// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "support/expected_windows.h"
#include "window/layout.h"

#include <QMetaType>

#include <array>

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

} // namespace karvell::testing
