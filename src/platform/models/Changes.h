// The elements of a model recipe that colour, deform or cut what was made before them.
#pragma once

#include <optional>

#include "platform/models/Surface.h"

namespace brakmoor {

/// Fails when the element's tag names no change.
/// `within`, a part's number, limits it to that part's triangles.
void applyChange(const Node& node, Surface& surface, float detail, std::optional<int> within = std::nullopt);

}  // namespace brakmoor
