#include "platform/render/DrawList.h"

#include <array>
#include <tuple>

#include <glm/matrix.hpp>

#include "platform/Process.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Gl.h"
#include "platform/graphics/Shader.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Stage.h"
#include "platform/window/ShaderWarmer.h"

namespace brakmoor {
namespace {

/// What the eye looks over: small things right before it, such as the cockpit and the rider's arms. They
/// hide much of the road within kNearGround.
constexpr float kLookedOverReach = 1.5f;
constexpr float kLookedOverSize = 3.f;
constexpr float kNearGround = 12.f;

bool isGround(int queue) {
    return queue < kOpaqueQueue;
}

class Frustum {
public:
    Frustum(const Camera& camera, const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        // Not from the projection: bending its near plane for a mirror throws its far plane out to infinity.
        const Vec4 farPlane = Vec4(0.f, 0.f, -1.f, camera.farClip) * camera.viewMatrix();
        planes_ = {rows[3] + rows[2], farPlane,          rows[3] + rows[0],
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

struct Rasteriser {
    bool inSoftware = contains(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe");
};

/// A software rasteriser transforms vertices on the calling thread and fills pixels on the others, but only
/// those of what has been flushed. Flushing as the frame goes keeps both busy at once. The rasteriser waits
/// for the first flush, so each part of the ground, whose few vertices cover many pixels, goes on its own.
class Pacer {
public:
    void before(int queue, int triangles) {
        const auto entered = [&](int first) { return lastQueue_ < first && queue >= first; };
        const bool groundPartEnded = queue != lastQueue_ && isGround(lastQueue_);
        if (wanted_ && pending_ > 0 &&
            (pending_ > kBatchTriangles || groundPartEnded || entered(kLastOpaqueQueue + 1))) {
            glFlush();
            pending_ = 0;
        }
        pending_ += triangles;
        lastQueue_ = queue;
    }

private:
    static constexpr int kBatchTriangles = 12000;

    bool wanted_ = state<Rasteriser>().inSoftware;
    int lastQueue_ = 0;
    int pending_ = 0;
};

/// A picture that is turned over, or a model turned inside out, has its triangles wound the other way.
GLenum frontFaceFor(const Mat4& placement, bool mirrored) {
    return mirrored != (glm::determinant(glm::mat3(placement)) < 0.f) ? GL_CCW : GL_CW;
}

}  // namespace

void DrawList::gather(const Camera& camera, const Mat4& viewProjection, Vec3 eye, float qualityBias) {
    const Frustum frustum(camera, viewProjection);
    seen_.clear();
    for (Renderer* renderer : stage().renderers) {
        if (!camera.layers.has(renderer->object().layer)) continue;
        if (!renderer->detailRange.contains(eye, camera.detailBias, qualityBias)) continue;
        const Bounds box = renderer->bounds();
        if (box.empty() || !(renderer->neverCulled || frustum.touches(box))) continue;
        const float nearest = glm::distance(eye, glm::clamp(eye, box.min, box.max));
        const float vanishes = renderer->vanishes();
        if (vanishes > 0.f && nearest > vanishes * camera.farClip) continue;
        const bool underEye = nearest < kLookedOverReach && glm::length(box.size()) < kLookedOverSize;
        seen_.push_back({renderer, glm::distance(eye, box.center()), nearest, underEye});
    }
}

void DrawList::announce(Camera& camera) const {
    for (const Seen& seen : seen_) {
        seen.renderer->announce(camera);
    }
}

void DrawList::sortCalls() {
    calls_.clear();
    bool looksOver = false;
    int firstGround = kOpaqueQueue;
    for (const auto& [renderer, distance, nearest, underEye] : seen_) {
        for (int section = 0; section < renderer->materialCount(); ++section) {
            const int queue = renderer->sharedMaterial(section)->renderQueue();
            if (queue < 0) continue;
            // Only the plain opaque queue: the horizon and the sky keep their place.
            const bool lookedOver = queue == kOpaqueQueue && underEye;
            looksOver |= lookedOver;
            if (isGround(queue)) firstGround = std::min(firstGround, queue);
            const Step step = isGround(queue) ? Step::Ground : lookedOver ? Step::LookedOver : Step::Rest;
            const int sequence = static_cast<int>(calls_.size());
            calls_.push_back({step, queue, queue > kLastOpaqueQueue ? -distance : distance, sequence,
                              renderer, section, nearest});
        }
    }
    // Of the ground, only its first part waits, so that the parts meet one another as they always do.
    for (Call& call : calls_) {
        if (looksOver && call.step == Step::Ground && call.queue == firstGround && call.nearest < kNearGround)
            call.step = Step::NearGround;
    }
    std::ranges::sort(calls_, {}, [](const Call& call) {
        return std::tuple(call.step, call.queue, call.order, call.sequence);
    });
}

void DrawList::noteStates(bool mirrored) const {
    ShaderWarmer& warmer = shaderWarmer();
    std::vector<std::pair<const Material*, GLenum>> noted;
    for (const Seen& seen : seen_) {
        const GLenum frontFace = frontFaceFor(seen.renderer->placement(), mirrored);
        for (int section = 0; section < seen.renderer->materialCount(); ++section) {
            const Material* material = seen.renderer->sharedMaterial(section).get();
            const std::pair call(material, frontFace);
            if (material->renderQueue() < 0 || std::ranges::find(noted, call) != noted.end()) continue;
            noted.push_back(call);
            material->apply();
            glFrontFace(frontFace);
            warmer.note();
        }
    }
    glFrontFace(GL_CW);
}

void DrawList::draw(const Mat4& eye, bool mirrored, bool plain) {
    sortCalls();
    Stage::Tally& drawn = stage().drawn;
    const Material* applied = nullptr;
    Pacer pacer;
    for (const Call& call : calls_) {
        const Mesh& mesh = call.renderer->meshSeenFrom(eye, plain);
        if (call.section >= mesh.sectionCount() || mesh.triangleCount(call.section) == 0) continue;
        pacer.before(call.queue, mesh.triangleCount(call.section));
        const Material* material = call.renderer->sharedMaterial(call.section).get();
        if (material != applied) material->apply();
        applied = material;
        const Mat4 placement = call.renderer->placement();
        material->place(placement);
        glFrontFace(frontFaceFor(placement, mirrored));
        mesh.draw(call.section);
        ++drawn.drawCalls;
        drawn.triangles += mesh.triangleCount(call.section);
    }
    glFrontFace(GL_CW);
}

}  // namespace brakmoor
