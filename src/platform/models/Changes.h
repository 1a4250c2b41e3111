// The elements of a model recipe that colour, deform or cut what was made before them.
#pragma once

#include "platform/models/Surface.h"

namespace brakmoor {

/// Fails when the element's tag names no change.
void applyChange(const Node& node, Surface& surface, float detail);

}  // namespace brakmoor
