/*
 * Keeps a renderer listed on the stage while it is enabled, and works out what drawing must know
 * of it: its bounds in the world, its materials, its range of detail and whether it was seen
 * lately.
 */
#include "platform/render/Renderer.h"

#include "platform/Process.h"
#include "platform/render/Stage.h"

namespace brakmoor {

bool DetailRange::contains(Vec3 eye, float cameraBias, float qualityBias) const {
    constexpr float kArmsLength = 3.f;
    if (!anchor) return true;
    const float distance = glm::distance(eye, anchor->position()) * cameraBias;
    const auto beyond = [&](float limit) {
        return distance * (limit > kArmsLength ? qualityBias : 1.f) >= limit;
    };
    // The start belongs to the range and the end does not, so at exactly 30 m only the level that
    // begins there shows.
    return beyond(from) && !beyond(to);
}

Material& Renderer::material(int index) {
    MaterialPtr& material = materials_.at(index);
    if (!material->isInstance()) material = material->instance();
    return *material;
}

void Renderer::setMaterial(MaterialPtr material, int index) {
    stage().expect(*material);
    // Fills any gap below the index with the same material, so that no slot is left null for
    // vanishes or material to trip over.
    if (index >= materialCount()) materials_.resize(index + 1, material);
    materials_[index] = std::move(material);
}

Bounds Renderer::bounds() const {
    const Bounds local = localBounds();
    if (local.empty()) return local;
    const Mat4 matrix = placement();
    const Vec3 center = transformPoint(matrix, local.center());
    Vec3 half(0.f);
    for (int axis = 0; axis < 3; ++axis) {
        // Absolute values make the box enclose the turned one: a unit square turned by 45 degrees
        // about z reaches 0.707 each way in x and y.
        half += glm::abs(Vec3(matrix[axis])) * (local.size()[axis] * 0.5f);
    }
    return {center - half, center + half};
}

float Renderer::vanishes() const {
    float farthest = 0.f;
    for (const MaterialPtr& material : materials_) {
        if (material->vanishes() <= 0.f) return 0.f;
        farthest = std::max(farthest, material->vanishes());
    }
    return farthest;
}

bool Renderer::isVisible() const {
    return frameTime().frame < visibleUntil_;
}

void Renderer::announce(Camera& camera) {
    // Drawn in frame 10, it counts as visible in frames 10 and 11.
    visibleUntil_ = frameTime().frame + 2;
    willBeDrawn.raise(camera);
}

void Renderer::onEnable() {
    std::vector<Renderer*>& all = stage().renderers;
    stageIndex_ = all.size();
    all.push_back(this);
}

void Renderer::onDisable() {
    std::vector<Renderer*>& all = stage().renderers;
    // The last renderer moves into the gap, so its index must change with it. Removal takes
    // constant time but does not keep the list's order.
    all.back()->stageIndex_ = stageIndex_;
    all[stageIndex_] = all.back();
    all.pop_back();
}

}  // namespace brakmoor
