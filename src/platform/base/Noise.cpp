/*
 * Blends pseudo-random values fixed at whole-number grid points into a smooth field, and sums such
 * fields into layers. Each grid value is hashed from the seed and the cell, so no state is kept
 * and the order of calls does not matter.
 */
#include "platform/base/Noise.h"

#include <cstdint>

namespace brakmoor {
namespace {

float latticeValue(glm::ivec3 cell, int seed, glm::ivec3 period) {
    auto hash = static_cast<std::uint32_t>(seed);
    for (int axis = 0; axis < 3; ++axis) {
        const int size = period[axis];
        // The second remainder brings negative cells into range: with size 4, cell -1 gives 3.
        const int coordinate = size > 0 ? (cell[axis] % size + size) % size : cell[axis];
        hash = (hash * 0x9e3779b1u + static_cast<std::uint32_t>(coordinate) + 1u) * 0x85ebca6bu;
        hash = (hash ^ (hash >> 15)) * 0xc2b2ae35u;
        hash ^= hash >> 13;
    }
    return static_cast<float>(hash >> 8) / static_cast<float>(1 << 23) - 1.f;
}

}  // namespace

float valueNoise(Vec3 point, int seed, glm::ivec3 period) {
    const Vec3 cell = glm::floor(point);
    const Vec3 eased = glm::smoothstep(0.f, 1.f, point - cell);
    float sum = 0.f;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 offset(corner & 1, (corner >> 1) & 1, corner >> 2);
        const Vec3 weights = glm::mix(1.f - eased, eased, Vec3(offset));
        const float weight = weights.x * weights.y * weights.z;
        // The eight weights add up to 1, which keeps the sum within the range of the grid values.
        if (weight > 0.f) sum += weight * latticeValue(glm::ivec3(cell) + offset, seed, period);
    }
    return sum;
}

float fractalNoise(Vec3 point, int seed, int octaves, glm::ivec3 period) {
    float sum = 0.f;
    float total = 0.f;
    for (int octave = 0; octave < octaves; ++octave) {
        const int frequency = 1 << octave;
        const float weight = 1.f / static_cast<float>(frequency);
        // The period grows with the frequency, so every layer still repeats after the caller's
        // period.
        sum += weight * valueNoise(point * static_cast<float>(frequency), seed + octave, period * frequency);
        total += weight;
    }
    return total > 0.f ? sum / total : 0.f;
}

}  // namespace brakmoor
