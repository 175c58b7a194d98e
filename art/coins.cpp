// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

// Written by art/draw_coins.py, with coins.svg: change the numbers there.
#include "art/coins.h"

namespace karvell {
namespace {

// clang-format off
// A table of points reads best as bare pairs, without .x = and .y = at each.
// NOLINTBEGIN(modernize-use-designated-initializers)
constexpr DrawingPoint lyingPoints1[] = {{-45.5f, 9.7f}, {-45.5f, 15.7f}, {-39.0f, 12.7f}, {-39.0f, 18.7f}, {-32.5f, 14.8f}, {-32.5f, 20.8f}, {-26.0f, 16.2f}, {-26.0f, 22.2f}, {-19.5f, 17.3f}, {-19.5f, 23.3f}, {-13.0f, 18.0f}, {-13.0f, 24.0f}, {-6.5f, 18.4f}, {-6.5f, 24.4f}, {0.0f, 18.5f}, {0.0f, 24.5f}, {6.5f, 18.4f}, {6.5f, 24.4f}, {13.0f, 18.0f}, {13.0f, 24.0f}, {19.5f, 17.3f}, {19.5f, 23.3f}, {26.0f, 16.2f}, {26.0f, 22.2f}, {32.5f, 14.8f}, {32.5f, 20.8f}, {39.0f, 12.7f}, {39.0f, 18.7f}, {45.5f, 9.7f}, {45.5f, 15.7f}};
constexpr DrawingPoint lyingPoints4[] = {{1.2f, -6.3f}, {6.4f, -1.5f}, {22.0f, -1.4f}, {9.6f, 1.7f}, {14.0f, 6.6f}, {1.2f, 3.7f}, {-11.6f, 6.6f}, {-7.2f, 1.7f}, {-19.6f, -1.4f}, {-4.0f, -1.5f}};
constexpr DrawingPoint lyingPoints5[] = {{-0.8f, -7.7f}, {4.4f, -2.9f}, {20.0f, -2.8f}, {7.6f, 0.3f}, {12.0f, 5.2f}, {-0.8f, 2.3f}, {-13.6f, 5.2f}, {-9.2f, 0.3f}, {-21.6f, -2.8f}, {-6.0f, -2.9f}};
constexpr DrawingPoint lyingPoints6[] = {{0.0f, -7.1f}, {5.2f, -2.3f}, {20.8f, -2.2f}, {8.4f, 0.9f}, {12.8f, 5.8f}, {0.0f, 2.9f}, {-12.8f, 5.8f}, {-8.4f, 0.9f}, {-20.8f, -2.2f}, {-5.2f, -2.3f}};
constexpr Shape lyingShapes[] = {
    Shape{.kind = ShapeKind::Band, .at = {-52.0f, 0.0f}, .size = {52.0f, 17.0f}, .depth = 9.0f, .fill = DrawingColour{0xbf, 0x7f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Lines, .points = lyingPoints1, .outline = Outline{{0x00, 0x00, 0x00}, 0.8f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {0.0f, 0.0f}, .size = {52.0f, 17.0f}, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {0.0f, 0.0f}, .size = {40.6f, 13.3f}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Polygon, .points = lyingPoints4, .fill = DrawingColour{0xbf, 0x7f, 0x00}},
    Shape{.kind = ShapeKind::Polygon, .points = lyingPoints5, .fill = DrawingColour{0xff, 0xd2, 0x7f}},
    Shape{.kind = ShapeKind::Polygon, .points = lyingPoints6, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 0.7f}},
};
constexpr DrawingPart lying{.shapes = lyingShapes};

constexpr DrawingPoint stackedPoints1[] = {{-50.8f, 10.7f}, {-50.8f, 19.7f}, {-43.5f, 14.1f}, {-43.5f, 23.1f}, {-36.2f, 16.3f}, {-36.2f, 25.3f}, {-29.0f, 18.0f}, {-29.0f, 27.0f}, {-21.8f, 19.1f}, {-21.8f, 28.1f}, {-14.5f, 19.9f}, {-14.5f, 28.9f}, {-7.2f, 20.4f}, {-7.2f, 29.4f}, {0.0f, 20.5f}, {0.0f, 29.5f}, {7.2f, 20.4f}, {7.2f, 29.4f}, {14.5f, 19.9f}, {14.5f, 28.9f}, {21.8f, 19.1f}, {21.8f, 28.1f}, {29.0f, 18.0f}, {29.0f, 27.0f}, {36.2f, 16.3f}, {36.2f, 25.3f}, {43.5f, 14.1f}, {43.5f, 23.1f}, {50.8f, 10.7f}, {50.8f, 19.7f}};
constexpr DrawingPoint stackedPoints4[] = {{1.2f, -7.2f}, {7.0f, -1.8f}, {24.4f, -1.7f}, {10.6f, 1.8f}, {15.5f, 7.3f}, {1.2f, 4.0f}, {-13.1f, 7.3f}, {-8.2f, 1.8f}, {-22.0f, -1.7f}, {-4.6f, -1.8f}};
constexpr DrawingPoint stackedPoints5[] = {{-0.8f, -8.6f}, {5.0f, -3.2f}, {22.4f, -3.1f}, {8.6f, 0.4f}, {13.5f, 5.9f}, {-0.8f, 2.6f}, {-15.1f, 5.9f}, {-10.2f, 0.4f}, {-24.0f, -3.1f}, {-6.6f, -3.2f}};
constexpr DrawingPoint stackedPoints6[] = {{0.0f, -8.0f}, {5.8f, -2.6f}, {23.2f, -2.5f}, {9.4f, 1.0f}, {14.3f, 6.5f}, {0.0f, 3.2f}, {-14.3f, 6.5f}, {-9.4f, 1.0f}, {-23.2f, -2.5f}, {-5.8f, -2.6f}};
constexpr Shape stackedShapes[] = {
    Shape{.kind = ShapeKind::Band, .at = {-58.0f, 0.0f}, .size = {58.0f, 19.0f}, .depth = 12.0f, .fill = DrawingColour{0xbf, 0x7f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Lines, .points = stackedPoints1, .outline = Outline{{0x00, 0x00, 0x00}, 0.8f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {0.0f, 0.0f}, .size = {58.0f, 19.0f}, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {0.0f, 0.0f}, .size = {45.2f, 14.8f}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Polygon, .points = stackedPoints4, .fill = DrawingColour{0xbf, 0x7f, 0x00}},
    Shape{.kind = ShapeKind::Polygon, .points = stackedPoints5, .fill = DrawingColour{0xff, 0xd2, 0x7f}},
    Shape{.kind = ShapeKind::Polygon, .points = stackedPoints6, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 0.7f}},
};
constexpr DrawingPart stacked{.shapes = stackedShapes};

constexpr PlacedPart coins[] = {
    PlacedPart{.part = &lying, .at = {56.0f, 248.0f}},
    PlacedPart{.part = &lying, .at = {140.0f, 262.0f}},
    PlacedPart{.part = &stacked, .at = {272.0f, 258.0f}},
    PlacedPart{.part = &stacked, .at = {276.0f, 237.0f}},
    PlacedPart{.part = &stacked, .at = {280.0f, 216.0f}},
    PlacedPart{.part = &stacked, .at = {284.0f, 195.0f}},
    PlacedPart{.part = &stacked, .at = {288.0f, 174.0f}},
    PlacedPart{.part = &stacked, .at = {292.0f, 153.0f}},
    PlacedPart{.part = &stacked, .at = {296.0f, 132.0f}},
    PlacedPart{.part = &stacked, .at = {300.0f, 111.0f}},
    PlacedPart{.part = &stacked, .at = {304.0f, 90.0f}},
};
// NOLINTEND(modernize-use-designated-initializers)
// clang-format on

} // namespace

constexpr VectorDrawing coinsDrawing{.width = 363, .height = 291, .parts = coins};

} // namespace karvell
