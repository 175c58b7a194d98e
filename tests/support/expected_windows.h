// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QMetaType>
#include <QRect>

namespace karvell::testing {

// What the design gives a build's window on opening, in the window's own
// pixels, as builds.json states it. The rectangles are written out rather than
// worked out from the layouts, so that a wrong record in a layout fails the
// tests instead of moving their expectations along with it.
struct ExpectedWindow {
    // The window's place on the screen and its outer size, frame included.
    QRect outer;
    // START's place and size in the client area, which no frame moves.
    QRect startButton;
    bool fixedSize = false;
    // Whether the coins show before the first spin.
    bool coinsShown = false;
};

// The later build's window and title are painted in this grey.
inline constexpr QRgb karvellGrey = qRgb(128, 128, 128);

} // namespace karvell::testing

Q_DECLARE_METATYPE(karvell::testing::ExpectedWindow)
