// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "art/coins.h"
#include "window/control_names.h"
#include "window/layouts.h"

#include <QtGlobal>

#include <array>

namespace karvell {
namespace {

// All three bytes are 0x80, so red, green and blue each come out as 128 and the byte order makes
// no difference here. It would for another colour: 0x000000ff is pure red, not blue. The window
// and the title label share this constant, so the title's own background keeps matching the window
// when the grey is changed.
constexpr Colour midGrey = colourFromBgr(0x00808080);

// One row per control, in the order the layout stores them.
// clang-format off
constexpr std::array controls{
    ControlRecord{.name = names::fineButton, .kind = ControlKind::PushButton, .caption = "FINE",
                  .box = {.left = 120, .top = 2400, .width = 1935, .height = 855},
                  .font = Font::Large, .focusOrder = 1,
                  .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Ends the game")},
    ControlRecord{.name = names::startButton, .kind = ControlKind::PushButton, .caption = "START",
                  .box = {.left = 120, .top = 1440, .width = 1935, .height = 855},
                  .font = Font::Large, .focusOrder = 0,
                  .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Spins the three reels")},
    ControlRecord{.name = names::title, .kind = ControlKind::Label, .caption = "GORVANTA",
                  .box = {.left = 120, .top = 120, .width = 1935, .height = 1095},
                  .font = Font::Large, .background = midGrey, .focusOrder = 5},
    ControlRecord{.name = names::winPicture, .kind = ControlKind::Picture,
                  .box = {.left = 2640, .top = 840, .width = 5445, .height = 4365},
                  .picture = &coinsDrawing, .visible = false,
                  .accessibleName = QT_TRANSLATE_NOOP("Controls", "Gold coins"),
                  .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "A pile of gold coins")},
    ControlRecord{.name = names::rightReel, .kind = ControlKind::Label,
                  .box = {.left = 3960, .top = 120, .width = 375, .height = 495},
                  .font = Font::Large, .border = Border::FixedSingle, .focusOrder = 4,
                  .accessibleName = QT_TRANSLATE_NOOP("Controls", "Right reel")},
    ControlRecord{.name = names::middleReel, .kind = ControlKind::Label,
                  .box = {.left = 3240, .top = 120, .width = 375, .height = 495},
                  .font = Font::Large, .border = Border::FixedSingle, .focusOrder = 3,
                  .accessibleName = QT_TRANSLATE_NOOP("Controls", "Middle reel")},
    ControlRecord{.name = names::leftReel, .kind = ControlKind::Label,
                  .box = {.left = 2520, .top = 120, .width = 375, .height = 495},
                  .font = Font::Large, .border = Border::FixedSingle, .focusOrder = 2,
                  .accessibleName = QT_TRANSLATE_NOOP("Controls", "Left reel")},
    ControlRecord{.name = names::credit, .kind = ControlKind::Label, .caption = "Made by the Karvell team ",
                  .box = {.left = 120, .top = 3480, .width = 1935, .height = 615}},
};

// At 15 twips to a pixel the window sits at 79, 118 and measures 536 by 355, frame included, so
// the client area is smaller than that. The win picture spans 176 to 539 pixels across, so its
// right edge is cut off by the window. FixedSingle makes Form::loadAndShow ask for a fixed size,
// and the two false flags leave frameFlags with the title, system menu and close button only. The
// background is given to the form before its controls are built, and the icon is set before the
// window is shown.
constexpr Layout layout{
    .window = {.name = names::window, .caption = "Form1",
               .box = {.left = 1185, .top = 1770, .width = 8040, .height = 5325},
               .frame = Frame::FixedSingle, .minimiseButton = false, .maximiseButton = false,
               .background = midGrey, .icon = ":/art/smiley"},
    .controls = controls,
};
// clang-format on

} // namespace

// The window of karvell, the later build.
const Layout& karvellLayout()
{
    // The form copies the window record, but its text members are views, and the icon path is read
    // only in loadAndShow, after the constructor has returned. The texts they point at must
    // therefore last as long as the form, which the string literals in this constant do.
    return layout;
}

} // namespace karvell
