/*
 * Places flare sprites before a set of lamps and turns them with the camera. prepare makes the
 * sprites from the template, toggle shows or hides them together, and lateUpdate moves them while
 * they are on. toggle may come before prepare, because the state is kept and new flares take it
 * on.
 */
#include "race/level/GameFlareController.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Scene.h"

namespace brakmoor {
namespace {

/// Metres towards the camera, so that a flare does not cut into the body around its lamp.
constexpr float kStandOff = 0.45f;

}  // namespace

void GameStopFlare::bind(Bindings& scene) {
    scene.reference("container", container);
}

void GameFlareController::bind(Bindings& scene) {
    scene.records("flare", flares);
    scene.value("flarePrefab", flarePrefab);
}

void GameFlareController::prepare() {
    for (GameStopFlare& entry : flares) {
        // An entry that has its flare is left alone, so prepare can be called again without
        // doubling it.
        if (entry.flare) continue;
        entry.flare = instantiate(flarePrefab, entry.container.get());
        entry.renderer = entry.flare->get<Renderer>();
        entry.renderer->setEnabled(_isOn);
    }
}

void GameFlareController::toggle(bool isOn) {
    if (isOn == _isOn) return;
    _isOn = isOn;
    for (const GameStopFlare& entry : flares) {
        if (entry.renderer) entry.renderer->setEnabled(isOn);
    }
}

void GameFlareController::lateUpdate() {
    const Camera* camera = _isOn ? Camera::main() : nullptr;
    if (!camera) return;
    const Vec3 angles = camera->object().euler();
    for (const GameStopFlare& entry : flares) {
        if (!entry.flare) continue;
        const Vec3 anchor = entry.container->position();
        // A lamp 10 m from the camera gets its flare 9.55 m from it, on the line between them.
        entry.flare->setPosition(anchor + directionOf(camera->object().position() - anchor) * kStandOff);
        entry.flare->setEuler({angles.x, angles.y, -angles.z});
    }
}

}  // namespace brakmoor
