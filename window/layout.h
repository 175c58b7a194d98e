// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "art/vector_drawing.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace karvell {

// Places and sizes in a layout are in twips, 1/1440 inch: 15 twips to a pixel
// at 96 dots per inch.
constexpr int twipsPerPixel = 15;

constexpr int pixelsFromTwips(int twips)
{
    return twips / twipsPerPixel;
}

// A box in twips: a control's place in the window's client area and its size,
// or the window's place on the screen and its outer size.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// Colours are written as &H00BBGGRR& in the designs: blue in the high byte.
constexpr Colour colourFromBgr(std::uint32_t bgr)
{
    return {.red = static_cast<std::uint8_t>(bgr & 0xffu),
        .green = static_cast<std::uint8_t>((bgr >> 8) & 0xffu),
        .blue = static_cast<std::uint8_t>((bgr >> 16) & 0xffu)};
}

enum class ControlKind : std::uint8_t { PushButton, Label, Picture };

// A control either uses the window's default font or the large bold one.
enum class Font : std::uint8_t { WindowDefault, Large };

enum class Border : std::uint8_t { None, FixedSingle };

enum class Frame : std::uint8_t { FixedSingle, Sizable };

struct ControlRecord {
    std::string_view name;
    ControlKind kind = ControlKind::Label;
    std::string_view caption;
    TwipsRect box;
    Font font = Font::WindowDefault;
    Border border = Border::None;
    std::optional<Colour> background;
    // The drawing a picture control shows.
    const VectorDrawing* picture = nullptr;
    bool visible = true;
    // Only the control with focus order 0 has the focus when the window opens;
    // controls that cannot take the focus have none.
    std::optional<int> focusOrder;
    // What a screen reader calls the control, where its caption alone would not
    // say what it is, and what it adds when asked for more. Neither is ever
    // shown. Both are English, marked for translators in the context
    // "Controls" (QT_TRANSLATE_NOOP); the window says them in the user's
    // language.
    std::string_view accessibleName;
    std::string_view accessibleDescription;
};

struct WindowRecord {
    std::string_view name;
    std::string_view caption;
    // The window's place on the screen and its outer size, frame included.
    TwipsRect box;
    Frame frame = Frame::Sizable;
    bool minimiseButton = true;
    bool maximiseButton = true;
    std::optional<Colour> background;
    // A resource folder of the icon's images, a PNG for each size; empty for
    // the platform's default window icon.
    std::string_view icon;
};

struct Layout {
    WindowRecord window;
    // In the order the layout stores them.
    std::span<const ControlRecord> controls;
};

} // namespace karvell
