// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace karvell {

// A vector drawing as plain data, in its own units (one to a window pixel at
// the drawing's natural size): parts placed in order, each of them shapes
// painted in order, each filled and then outlined. It knows nothing of how it
// is painted.
struct DrawingColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

struct DrawingPoint {
    float x = 0;
    float y = 0;
};

// How a shape's outline is drawn: a line of this width, flat at its ends and
// mitred at its corners.
struct Outline {
    DrawingColour colour;
    float width = 0;
};

enum class ShapeKind : std::uint8_t {
    // An ellipse round the centre `at`, of radii `size`.
    Ellipse,
    // A closed polygon through `points`.
    Polygon,
    // A coin's edge seen below its face: from the face's left end `at` down by
    // `depth`, along the lower half of an ellipse of radii `size` to the right
    // end, and up again.
    Band,
    // Separate straight lines, each from points[2k] to points[2k + 1].
    Lines,
};

struct Shape {
    ShapeKind kind = ShapeKind::Ellipse;
    DrawingPoint at;
    DrawingPoint size;
    float depth = 0;
    std::span<const DrawingPoint> points;
    std::optional<DrawingColour> fill;
    std::optional<Outline> outline;
};

// Shapes that the drawing shows alike at several places (a coin), round
// the part's own origin.
struct DrawingPart {
    std::span<const Shape> shapes;
};

// A part at one place: its origin at `at`.
struct PlacedPart {
    const DrawingPart* part = nullptr;
    DrawingPoint at;
};

struct VectorDrawing {
    // The natural size.
    float width = 0;
    float height = 0;
    std::span<const PlacedPart> parts;
};

} // namespace karvell
