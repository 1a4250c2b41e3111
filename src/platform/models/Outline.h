// The flat figures of model recipes, and the axis they are seen along.
#pragma once

#include <array>
#include <vector>

#include "platform/markup/Node.h"

namespace brakmoor {

enum class Axis { x, y, z };

/// Seen along x a figure's points are (z, y), along y (x, z), along z (x, y).
Vec3 inSpace(Axis axis, Vec2 point, float depth);
Vec2 inPlane(Axis axis, Vec3 point);
inline float depthOf(Axis axis, Vec3 point) {
    return point[static_cast<int>(axis)];
}

/// Its inside lies to the left of its edges.
using Outline = std::vector<Vec2>;

/// From the element's `outline`, `rect` or `circle`; empty when it has none of them.
Outline readOutline(const Node& node, float detail);

/// The corners of triangles that fill the outline.
std::vector<std::array<Vec2, 3>> triangulate(Outline outline);
bool isConvex(const Outline& outline);
/// With every edge moved inwards by `distance`.
Outline shrunk(const Outline& outline, float distance);

}  // namespace brakmoor
