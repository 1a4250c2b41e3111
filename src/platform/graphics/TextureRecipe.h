// Pictures made from short XML recipes: layers of colour, tiling noise and SVG, or a cube of sky to reflect.
#pragma once

#include <vector>

#include "platform/graphics/Texture.h"

namespace brakmoor {

struct Node;

/// What shiny things mirror: a graded sky over plain ground, with bright patches for the sun or for lamps.
struct SkyCube {
    struct Patch {
        Vec3 direction = kUp;
        /// From its middle to its rim, in degrees.
        float radius = 10.f;
        Color color;
    };

    Color zenith;
    Color horizon;
    Color ground;
    std::vector<Patch> patches;

    Color colorTowards(Vec3 direction) const;
    CubeFaces paint() const;
};

/// Paints the layers of a <Texture> element, first to last.
Bitmap paintRecipe(const Node& recipe);

/// From a <Texture> or a <Cube> element. Nothing is painted without graphics.
TexturePtr makeTexture(const Node& recipe);

}  // namespace brakmoor
