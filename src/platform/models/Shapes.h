// The elements of a model recipe that make triangles.
#pragma once

#include "platform/models/Surface.h"

namespace brakmoor {

/// Gives triangles that face outwards, still without normals or a look.
using ShapeMaker = Surface (*)(const Node& node, float detail);

/// Null when the tag names no shape.
ShapeMaker findShape(std::string_view tag);

}  // namespace brakmoor
