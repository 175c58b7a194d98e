// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "window/layout.h"

#include <span>

class QWidget;

namespace karvell {

// Makes the widgets of any layout's control records as children of the window,
// in the records' order, each with its record's name as its object name, and
// chains the focus in the records' focus order. Throws
// std::logic_error for controls that overlap or a window that is not one plain
// colour behind them, which the controls' painting does not allow.
void buildControls(std::span<const ControlRecord> records, QWidget& window);

} // namespace karvell
