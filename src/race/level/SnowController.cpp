/*
 * Moves the snow emitter with the bike after each frame's updates, and turns a quality level into
 * an emission rate and drops on the lens.
 */
#include "race/level/SnowController.h"

#include "platform/render/ParticleSystem.h"
#include "race/camera/CameraController.h"

namespace brakmoor {

void SnowController::lateUpdate() {
    constexpr float kHeadwind = 0.4f;
    followBike(kHeadwind);
}

void SnowController::applyQuality(int level) {
    constexpr Rates kFlakes{500.f, 1500.f, 1000.f, 3000.f};
    particles->rate = kFlakes[level];
    if (const auto& camera = CameraController::instance()) camera->showSnowDrops(level > 0);
}

}  // namespace brakmoor
