/*
 * Gathers one material for each shader that renderers will need, and warms them up by drawing each
 * on a speck. Those warmed are remembered for the current scene, so that they can be noted again
 * for its views, mirrored or not.
 */
#include "platform/render/Stage.h"

#include <utility>

#include "platform/Process.h"
#include "platform/graphics/Gl.h"
#include "platform/render/Camera.h"
#include "platform/window/ShaderWarmer.h"

namespace brakmoor {

const std::vector<Camera*>& Stage::camerasInOrder() {
    // Equal depths keep their order, as the sort is stable.
    if (!std::ranges::is_sorted(cameras, {}, &Camera::depth))
        std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

const std::vector<Camera*>& Stage::camerasToDraw() {
    // A copy, so that the caller's loop survives changes to the list of cameras while it draws.
    drawing_ = camerasInOrder();
    return drawing_;
}

void Stage::expect(const Material& material) {
    if (!screen().hasGraphics || material.renderQueue() < 0) return;
    if (std::ranges::count(expected_, material.shaderName(), &Material::shaderName) == 0) {
        expected_.push_back(material);
    }
}

namespace {

void noteEach(const std::vector<Material>& materials) {
    ShaderWarmer& warmer = shaderWarmer();
    for (const Material& material : materials) {
        material.apply();
        warmer.note();
    }
}

}  // namespace

void Stage::noteExpected() const {
    noteEach(expected_);
}

void Stage::noteSceneExpected(bool mirrored) const {
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    noteEach(expected_);
    // After another scene has loaded, the warmed list is out of date until warmUp starts it
    // afresh.
    if (warmedScene_ == frameTime().scenesLoaded) noteEach(warmed_);
    glFrontFace(GL_CW);
}

void Stage::warmUp() {
    if (expected_.empty()) return;
    const Vertex point[1];
    // All three corners are the same point, so the triangle covers no pixels.
    const std::uint32_t corners[3] = {};
    speck_.update(point, corners);
    noteExpected();
    shaderWarmer().flush();
    if (warmedScene_ != frameTime().scenesLoaded) {
        warmed_.clear();
        warmedScene_ = frameTime().scenesLoaded;
    }
    // Empties the list before drawing, so each material is taken once.
    for (Material& material : std::exchange(expected_, {})) {
        material.apply();
        speck_.draw();
        if (std::ranges::count(warmed_, material.shaderName(), &Material::shaderName) == 0) {
            warmed_.push_back(std::move(material));
        }
    }
}

Stage& stage() {
    return state<Stage>();
}

}  // namespace brakmoor
