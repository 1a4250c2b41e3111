// What a model recipe turns into: a tree of named parts with their triangles, not yet on the graphics card.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace brakmoor {

struct Vertex {
    Vec3 position{0.f};
    Vec3 normal{0.f, 1.f, 0.f};
    Vec2 uv{0.f};
    /// Red, green, blue, opacity.
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    /// Baked openness to the sky (255 is unoccluded), gloss, metalness and glow, so that one material and one
    /// draw call serve rubber, chrome, glass and lamps.
    std::array<std::uint8_t, 4> surface{255, 0, 0, 0};
};

/// The triangles that share a material. Seen from outside, their corners run clockwise.
struct MeshData {
    /// The name of a material in assets/materials/.
    std::string material;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Becomes an object. One without meshes is a marker, such as the place of a hand or a camera.
struct ModelPart {
    std::string name;
    Vec3 position{0.f};
    Quat rotation = kNoRotation;
    Vec3 scale{1.f};
    std::vector<MeshData> meshes;
    /// The same sections made at the recipe's plainer detail, for cameras that ask for plain models; a
    /// section left empty draws nothing there. Empty when the recipe asks for no plainer model.
    std::vector<MeshData> plainMeshes;
    std::vector<ModelPart> children;
};

}  // namespace brakmoor
