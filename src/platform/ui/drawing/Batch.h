// Gathers the interface's triangles and hands them to the graphics card in as few calls as it can.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics/Material.h"

namespace brakmoor {

struct InterfaceVertex {
    /// Pixels from the lower left corner.
    Vec2 position{0.f};
    Vec2 uv{0.f};
    Pixel color;
    /// How grey and how much lighter, out of 255.
    std::array<std::uint8_t, 4> effects{};
};

/// Needs graphics.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    void begin();
    /// Has the shaders of the pictures that screens show compiled while the frames go by, without waiting.
    void compileAhead();
    /// For the triangles that follow. Without a material they get the plain one, and without a texture
    /// too the flat one. The clip is in pixels.
    void use(const TexturePtr& texture, Material* material, const Rect& clip);
    std::uint32_t nextIndex() const { return static_cast<std::uint32_t>(vertices_.size()); }
    void add(const InterfaceVertex& vertex) { vertices_.push_back(vertex); }
    void triangle(std::uint32_t first, std::uint32_t second, std::uint32_t third);
    /// Leaves no texture held, neither here nor in a material, so that one let go of between frames, such as
    /// the atlas's old sheet at a change of scene, goes then.
    void end();

private:
    void flush();

    Material plain_{"Interface"};
    Material flat_{"InterfaceFlat"};
    TexturePtr texture_;
    Material* material_ = nullptr;
    Rect clip_;
    std::vector<InterfaceVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    unsigned vertexArray_ = 0;
    std::array<unsigned, 2> buffers_{};
};

}  // namespace brakmoor
