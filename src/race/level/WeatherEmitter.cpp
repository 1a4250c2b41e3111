/*
 * Places a particle emitter ahead of the bike and passes quality levels, from the stored setting
 * at start and from change events later, to the subclass's applyQuality.
 */
#include "race/level/WeatherEmitter.h"

#include "core/player/DataController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Bindings.h"
#include "race/bike/CarController.h"
#include "race/director/RunState.h"

namespace brakmoor {
namespace {

constexpr int kHighestQuality = 3;
constexpr float kEmitterHeight = 10.f;
constexpr float kLead = 10.f;
constexpr float kLeadPerKmh = 0.12f;

}  // namespace

void WeatherEmitter::bind(Bindings& scene) {
    particles = object().get<ParticleSystem>();
    if (!particles) scene.node().fail("needs a ParticleSystem on its object");
}

void WeatherEmitter::onEnable() {
    listen(playerEvents().qualityChanged, &WeatherEmitter::SetQuality);
}

void WeatherEmitter::start() {
    object().setRotation(kNoRotation);
    SetQuality(DataController::qualityLevel());
}

void WeatherEmitter::SetQuality(int level) {
    // Anything outside 0 to 3 becomes 0 rather than the nearest level, so 4 gives 0; subclasses
    // index four-entry tables with the result.
    applyQuality(level > 0 && level <= kHighestQuality ? level : 0);
}

void WeatherEmitter::followBike(float headwind) {
    const Handle<CarController>& bike = runState().carController;
    if (!bike) return;
    const float speed = bike->currentSpeed;
    // At 100 km/h the emitter sits 10 + 12 = 22 m ahead.
    object().setPosition({0.f, kEmitterHeight, bike->object().position().z + kLead + speed * kLeadPerKmh});
    particles->startSpeed = speed * -headwind;
}

}  // namespace brakmoor
