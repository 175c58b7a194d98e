// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "window/layout.h"

#include <span>
#include <string_view>
#include <utility>
#include <vector>

class QWidget;

namespace karvell {

using NamedControls = std::vector<std::pair<std::string_view, QWidget*>>;

// Makes the widgets of any layout's control records as children of the window,
// each named after its record, and chains the focus in the records' focus
// order. Returns the widgets with their names, in the records' order. Throws
// std::logic_error for controls that overlap or a window that is not one plain
// colour behind them, which the controls' painting does not allow.
NamedControls buildControls(std::span<const ControlRecord> records, QWidget& window);

} // namespace karvell
