// Splits triangles exactly along the edge of a figure: windows, lamps and stripes, wheel arches and vents.
#pragma once

#include "platform/models/Surface.h"

namespace brakmoor {

// The elements <paint>, <cut> and <slice> of a model recipe.
void paintRegion(const Node& node, Surface& surface, float detail);
void cutRegion(const Node& node, Surface& surface, float detail);
void sliceSurface(const Node& node, Surface& surface, float detail);

/// Hands the part the triangles that have none yet and lie wholly within the element's region.
void giveRegion(const Node& node, Surface& surface, float detail, int part);

}  // namespace brakmoor
