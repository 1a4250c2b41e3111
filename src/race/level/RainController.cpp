/*
 * Adds splashes, sound and lens drops to the common weather emitter, whose own steps run first in
 * each override that calls them. The quality level sets the particle rates, and the effects volume
 * drives the sound.
 */
#include "race/level/RainController.h"

#include "core/player/DataController.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Bindings.h"
#include "race/camera/CameraController.h"

namespace brakmoor {

void RainController::bind(Bindings& scene) {
    WeatherEmitter::bind(scene);
    scene.reference("spitParticleSystem", spitParticleSystem);
}

void RainController::onEnable() {
    WeatherEmitter::onEnable();
    listen(playerEvents().sfxVolumeChanged, &RainController::volumeChanged);
}

void RainController::start() {
    WeatherEmitter::start();
    // Applies the volume already set, since the event tells only of later changes.
    volumeChanged(DataController::sfxVolume());
}

void RainController::update() {
    constexpr float kHeadwind = 0.5f;
    followBike(kHeadwind);
}

void RainController::applyQuality(int level) {
    // Indexed by quality level, 0 to 3: level 2 gives 2000 drops and 500 splashes. Level 0 also
    // clears the lens.
    constexpr Rates kDrops{500.f, 1500.f, 2000.f, 3000.f};
    constexpr Rates kSplashes{200.f, 300.f, 500.f, 1000.f};
    particles->rate = kDrops[level];
    spitParticleSystem->rate = kSplashes[level];
    if (const auto& camera = CameraController::instance()) camera->showWaterDrops(level > 0);
}

void RainController::volumeChanged(float newVolume) {
    AudioSource* sound = object().get<AudioSource>();
    if (!sound) return;
    sound->volume = newVolume;
    if (newVolume <= 0.f) {
        // At zero the sound stops altogether; above it, a sound already playing is left to run, so
        // moving the volume does not restart it.
        sound->stop();
    } else if (!sound->isPlaying()) {
        sound->play();
    }
}

}  // namespace brakmoor
