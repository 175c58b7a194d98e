// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "art/coins.h"
#include "window/control_names.h"
#include "window/layouts.h"

#include <QtGlobal>

#include <array>

namespace karvell {
namespace {

// One row per control, in the order the layout stores them.
// clang-format off
constexpr std::array controls{
    ControlRecord{.name = names::fineButton, .kind = ControlKind::PushButton, .caption = "FINE",
                  .box = {.left = 480, .top = 4560, .width = 1935, .height = 975},
                  .font = Font::Large, .focusOrder = 1,
                  .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Ends the game")},
    ControlRecord{.name = names::startButton, .kind = ControlKind::PushButton, .caption = "START",
                  .box = {.left = 480, .top = 3240, .width = 1935, .height = 855},
                  .font = Font::Large, .focusOrder = 0,
                  .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Spins the three reels")},
    ControlRecord{.name = names::title, .kind = ControlKind::Label, .caption = "GORVANTA",
                  .box = {.left = 480, .top = 1320, .width = 2175, .height = 1455},
                  .font = Font::Large, .focusOrder = 5},
    ControlRecord{.name = names::winPicture, .kind = ControlKind::Picture,
                  .box = {.left = 5400, .top = 3600, .width = 5445, .height = 4365},
                  .picture = &coinsDrawing,
                  .accessibleName = QT_TRANSLATE_NOOP("Controls", "Gold coins"),
                  .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "A pile of gold coins")},
    ControlRecord{.name = names::rightReel, .kind = ControlKind::Label,
                  .box = {.left = 9960, .top = 360, .width = 1695, .height = 1455},
                  .font = Font::Large, .focusOrder = 4,
                  .accessibleName = QT_TRANSLATE_NOOP("Controls", "Right reel")},
    ControlRecord{.name = names::middleReel, .kind = ControlKind::Label,
                  .box = {.left = 6960, .top = 360, .width = 1935, .height = 1335},
                  .font = Font::Large, .focusOrder = 3,
                  .accessibleName = QT_TRANSLATE_NOOP("Controls", "Middle reel")},
    ControlRecord{.name = names::leftReel, .kind = ControlKind::Label,
                  .box = {.left = 3600, .top = 360, .width = 1815, .height = 1335},
                  .font = Font::Large, .focusOrder = 2,
                  .accessibleName = QT_TRANSLATE_NOOP("Controls", "Left reel")},
    ControlRecord{.name = names::credit, .kind = ControlKind::Label, .caption = "Made by the Karvell team ",
                  .box = {.left = 480, .top = 7560, .width = 2175, .height = 615}},
};

// The box is in twips and divides by 15 to a pixel place of 128, 98 and an outer size of 471 by
// 392, frame included. The controls reach further: the right reel starts at 9960 / 15 = 664 pixels
// and the credit at 504 down, so both show only once the window is larger than this box. The
// fields left out matter as much as those given: the frame stays Sizable, so Form::loadAndShow
// passes false for a fixed size; frameFlags adds both the minimise and maximise buttons; no
// background means no fillBackground; and an empty icon means setWindowIcon is not called.
constexpr Layout layout{
    .window = {.name = names::window, .caption = "Form1",
               .box = {.left = 1920, .top = 1470, .width = 7065, .height = 5880}},
    .controls = controls,
};
// clang-format on

} // namespace

// The window of gorvanta, the earlier build: larger than its stored size, with
// the platform's default frame, colours and icon.
const Layout& gorvantaLayout()
{
    // A reference is enough because the layout is a compile-time constant with static storage:
    // nothing is built on the call, and it outlives the forms made from it. That lifetime is
    // needed, since the controls member is a span that refers to the array above without copying
    // it, so the array must stay at namespace scope too.
    return layout;
}

} // namespace karvell
