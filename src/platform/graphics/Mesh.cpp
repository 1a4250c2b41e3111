/*
 * Puts triangles into a vertex and an index buffer and draws ranges of them. The constructor joins
 * several sections into one pair of buffers, while `update` replaces the contents with a single
 * section; both go through `upload`, which makes the buffers the first time there are graphics to
 * make them on. Until then `layout_` is 0, and drawing and destruction do nothing.
 */
#include "platform/graphics/Mesh.h"

#include <cstddef>

#include "platform/Process.h"
#include "platform/graphics/Gl.h"

namespace brakmoor {
namespace {

struct Attribute {
    int size;
    GLenum type;
    std::size_t offset;
};

// The place in this table is the attribute location that shaders use: position is 0 and surface is
// 4.
constexpr Attribute kAttributes[] = {
    {3, GL_FLOAT, offsetof(Vertex, position)},
    {3, GL_FLOAT, offsetof(Vertex, normal)},
    {2, GL_FLOAT, offsetof(Vertex, uv)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, surface)},
};

}  // namespace

void layOutVertices() {
    for (unsigned location = 0; location < std::size(kAttributes); ++location) {
        const Attribute& attribute = kAttributes[location];
        glEnableVertexAttribArray(location);
        // Bytes are normalized, so 255 reaches the shader as 1.0; floats go as they are. The
        // pointer argument is an offset into the bound buffer.
        glVertexAttribPointer(location, attribute.size, attribute.type, attribute.type != GL_FLOAT,
                              sizeof(Vertex), reinterpret_cast<const void*>(attribute.offset));
    }
}

Mesh::Mesh(std::span<const MeshData> sections) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const MeshData& section : sections) {
        sections_.push_back({static_cast<int>(indices.size()), static_cast<int>(section.indices.size())});
        for (const std::uint32_t index : section.indices) {
            // Each section counts its vertices from 0. After a first section of 4 vertices, index
            // 2 of the second becomes 6. The section's vertices must be appended after this loop,
            // or the shift would be too large.
            indices.push_back(index + vertices.size());
        }
        vertices.insert(vertices.end(), section.vertices.begin(), section.vertices.end());
    }
    upload(vertices, indices, GL_STATIC_DRAW);
}

Mesh::~Mesh() {
    if (!layout_) return;
    glDeleteVertexArrays(1, &layout_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void Mesh::update(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    sections_.assign(1, {0, static_cast<int>(indices.size())});
    // Each call replaces the buffers' whole storage, so the counts may differ from one call to the
    // next.
    upload(vertices, indices, GL_STREAM_DRAW);
}

void Mesh::upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, unsigned usage) {
    // Worked out before the check for graphics, since bounds are needed without them too.
    bounds_ = {};
    for (const Vertex& vertex : vertices) {
        bounds_.include(vertex.position);
    }
    if (!screen().hasGraphics) return;
    if (!layout_) createBuffers();
    // The vertex array remembers its index buffer, so binding it brings that along. The array
    // buffer is not part of it and has to be bound separately.
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
}

void Mesh::createBuffers() {
    glGenVertexArrays(1, &layout_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // Bound before the rest, because the vertex array records the index buffer and the attributes
    // set while it is bound. The attributes in turn take the array buffer bound at that moment, so
    // `layOutVertices` comes last.
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    layOutVertices();
}

void Mesh::drawRange(int firstIndex, int indexCount) const {
    if (!layout_ || indexCount == 0) return;
    glBindVertexArray(layout_);
    // The start is given in bytes: first index 6 is offset 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace brakmoor
