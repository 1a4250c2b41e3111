// Smooth random fields for recipes; the same on every machine.
#pragma once

#include "platform/base/Math.h"

namespace brakmoor {

/// In -1..1, with one feature a unit. It repeats after `period` units on each axis where that is not 0.
float valueNoise(Vec3 point, int seed, glm::ivec3 period = glm::ivec3(0));

/// Layers of ever finer and fainter noise, in -1..1.
float fractalNoise(Vec3 point, int seed, int octaves, glm::ivec3 period = glm::ivec3(0));

}  // namespace brakmoor
