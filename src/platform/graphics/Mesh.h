// Triangles on the graphics card. Without graphics only their bounds are kept.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/models/ModelData.h"

namespace brakmoor {

/// Points the bound vertex array's attributes at the Vertex fields of the bound array buffer.
void layOutVertices();

/// Shaders find a Vertex's fields at the attribute locations 0 to 4, in their order.
class Mesh {
public:
    Mesh() = default;
    /// One section for each, in their order.
    explicit Mesh(std::span<const MeshData> sections);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// Replaces everything with one section; cheap enough for every frame.
    void update(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);

    const Bounds& bounds() const { return bounds_; }
    int sectionCount() const { return static_cast<int>(sections_.size()); }
    int triangleCount(int section) const { return sections_[section].count / 3; }

    /// With whatever material was applied last.
    void draw(int section = 0) const { drawRange(sections_[section].first, sections_[section].count); }
    void drawRange(int firstIndex, int indexCount) const;

private:
    struct Section {
        int first = 0;
        int count = 0;
    };

    void upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, unsigned usage);
    void createBuffers();

    Bounds bounds_;
    std::vector<Section> sections_;
    unsigned layout_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace brakmoor
