#include "platform/ui/drawing/Batch.h"

#include <cstddef>
#include <utility>

#include "platform/Process.h"
#include "platform/graphics/Gl.h"
#include "platform/window/ShaderWarmer.h"

namespace brakmoor {
namespace {

void describeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(InterfaceVertex),
                          reinterpret_cast<const void*>(offset));
}

template <class T>
void upload(GLenum target, const std::vector<T>& values) {
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STREAM_DRAW);
}

/// Besides the atlas's: the kinds of the pictures that screens show.
const TextureKind kPictureKinds[] = {
    {.widthPowerOfTwo = false, .heightPowerOfTwo = false},
    {.widthPowerOfTwo = true, .heightPowerOfTwo = false},
    {.widthPowerOfTwo = false, .heightPowerOfTwo = true},
    {.sampling = {.mipmaps = true}},
};

}  // namespace

Batch::Batch() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(buffers_.size(), buffers_.data());
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    describeAttribute(0, 2, GL_FLOAT, offsetof(InterfaceVertex, position));
    describeAttribute(1, 2, GL_FLOAT, offsetof(InterfaceVertex, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(InterfaceVertex, color));
    describeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(InterfaceVertex, effects));
    glBindVertexArray(0);
}

Batch::~Batch() {
    glDeleteBuffers(buffers_.size(), buffers_.data());
    glDeleteVertexArrays(1, &vertexArray_);
}

void Batch::begin() {
    glViewport(0, 0, screen().size.x, screen().size.y);
    glEnable(GL_SCISSOR_TEST);
}

/// The pictures that screens paint have sides of any length, and the driver compiles apart for those that are
/// not powers of two, and for pictures with mipmaps. So the shaders of such pictures and of the flat shapes
/// are compiled while the first frames go by, well before a screen or a crash first shows one.
void Batch::compileAhead() {
    ShaderWarmer& warmer = shaderWarmer();
    flat_.apply();
    warmer.note();
    for (const TextureKind& kind : kPictureKinds) {
        plain_.set("_MainTex", Texture::standIn(kind));
        plain_.apply();
        warmer.note();
    }
    warmer.flush(false);
}

void Batch::use(const TexturePtr& texture, Material* material, const Rect& clip) {
    if (texture == texture_ && material == material_ && clip == clip_) return;
    flush();
    texture_ = texture;
    material_ = material;
    clip_ = clip;
}

void Batch::triangle(std::uint32_t first, std::uint32_t second, std::uint32_t third) {
    indices_.insert(indices_.end(), {first, second, third});
}

void Batch::flush() {
    if (!indices_.empty()) {
        Material& material = material_ ? *material_ : texture_ ? plain_ : flat_;
        material.set("_MainTex", texture_);
        material.set("_ScreenSize", Vec4(screen().size, 0.f, 0.f));
        material.apply();
        const Size2 corner(glm::round(clip_.min));
        const Size2 size = Size2(glm::round(clip_.max())) - corner;
        glScissor(corner.x, corner.y, size.x, size.y);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        upload(GL_ARRAY_BUFFER, vertices_);
        upload(GL_ELEMENT_ARRAY_BUFFER, indices_);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
        // Neither its own materials nor a graphic's, which may outlive the scene, keep the texture.
        material.set("_MainTex", TexturePtr());
    }
    vertices_.clear();
    indices_.clear();
}

void Batch::end() {
    flush();
    texture_ = nullptr;
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace brakmoor
