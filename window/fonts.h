#pragma once

#include <QFont>

namespace karvell {

// The large font of the layouts: "MS Sans Serif" 24 pt bold, falling back to
// the scalable bold sans-serifs Debian ships, in this order.
QFont largeFont();

} // namespace karvell
