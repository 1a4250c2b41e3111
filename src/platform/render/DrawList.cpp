#include "platform/render/DrawList.h"

#include <array>
#include <tuple>

#include <glm/matrix.hpp>

#include "platform/graphics/Gl.h"
#include "platform/graphics/Shader.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Stage.h"

namespace brakmoor {
namespace {

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        planes_ = {rows[3] + rows[2], rows[3] - rows[2], rows[3] + rows[0],
                   rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    }

    bool touches(const Bounds& box) const {
        const Vec4 center(box.center(), 1.f);
        const Vec3 half = box.size() * 0.5f;
        return std::ranges::all_of(planes_, [&](const Vec4& plane) {
            return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0.f;
        });
    }

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace

void DrawList::gather(const Camera& camera, const Mat4& viewProjection, Vec3 eye) {
    const Frustum frustum(viewProjection);
    seen_.clear();
    for (Renderer* renderer : stage().renderers) {
        if (!camera.layers.has(renderer->object().layer)) continue;
        if (!renderer->detailRange.contains(eye, camera.detailBias)) continue;
        const Bounds box = renderer->bounds();
        if (box.empty() || !(renderer->neverCulled || frustum.touches(box))) continue;
        seen_.push_back({renderer, glm::distance(eye, box.center())});
    }
}

void DrawList::announce(Camera& camera) const {
    for (const Seen& seen : seen_) {
        seen.renderer->announce(camera);
    }
}

void DrawList::sortCalls() {
    calls_.clear();
    for (const auto& [renderer, distance] : seen_) {
        for (int section = 0; section < renderer->materialCount(); ++section) {
            const int queue = renderer->sharedMaterial(section)->renderQueue();
            if (queue < 0) continue;
            const int sequence = static_cast<int>(calls_.size());
            calls_.push_back({queue, queue > kSkyQueue ? -distance : distance, sequence, renderer, section});
        }
    }
    std::ranges::sort(calls_, {},
                      [](const Call& call) { return std::tuple(call.queue, call.order, call.sequence); });
}

void DrawList::draw(const Mat4& eye, bool mirrored) {
    sortCalls();
    Stage::Tally& drawn = stage().drawn;
    const Material* applied = nullptr;
    for (const Call& call : calls_) {
        const Mesh& mesh = call.renderer->meshSeenFrom(eye);
        if (call.section >= mesh.sectionCount()) continue;
        const Material* material = call.renderer->sharedMaterial(call.section).get();
        if (material != applied) material->apply();
        applied = material;
        const Mat4 placement = call.renderer->placement();
        material->place(placement);
        glFrontFace(mirrored != (glm::determinant(glm::mat3(placement)) < 0.f) ? GL_CCW : GL_CW);
        mesh.draw(call.section);
        ++drawn.drawCalls;
        drawn.triangles += mesh.triangleCount(call.section);
    }
    glFrontFace(GL_CW);
}

}  // namespace brakmoor
