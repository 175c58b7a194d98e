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
// order. Returns the widgets with their names, in the records' order.
NamedControls buildControls(std::span<const ControlRecord> records, QWidget& window);

} // namespace karvell
