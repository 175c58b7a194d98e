#pragma once

#include "window/layout.h"

#include <span>

class QWidget;

namespace karvell {

// Makes the widgets of any layout's control records as children of the window,
// each named after its record, and chains the focus in the records' focus order.
void buildControls(std::span<const ControlRecord> records, QWidget& window);

} // namespace karvell
