#include "platform/render/Stage.h"

#include <utility>

#include "platform/Process.h"
#include "platform/render/Camera.h"
#include "platform/window/ShaderWarmer.h"

namespace brakmoor {

const std::vector<Camera*>& Stage::camerasInOrder() {
    if (!std::ranges::is_sorted(cameras, {}, &Camera::depth))
        std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

void Stage::expect(const Material& material) {
    if (!screen().hasGraphics || material.renderQueue() < 0) return;
    if (std::ranges::count(expected_, material.shaderName(), &Material::shaderName) == 0) {
        expected_.push_back(material);
    }
}

void Stage::noteExpected() const {
    ShaderWarmer& warmer = shaderWarmer();
    for (const Material& material : expected_) {
        material.apply();
        warmer.note();
    }
}

void Stage::warmUp() {
    if (expected_.empty()) return;
    const Vertex point[1];
    const std::uint32_t corners[3] = {};
    speck_.update(point, corners);
    noteExpected();
    shaderWarmer().flush();
    for (const Material& material : std::exchange(expected_, {})) {
        material.apply();
        speck_.draw();
    }
}

Stage& stage() {
    return state<Stage>();
}

}  // namespace brakmoor
