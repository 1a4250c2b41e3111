/*
 * Runs a chain of timers: a calm of 5 to 10 seconds, then a routine that flashes twice and starts
 * the next calm. Each change of light goes to the bolts and to the race camera together.
 */
#include "race/level/LightningController.h"

#include "core/player/DataController.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Bindings.h"
#include "race/camera/CameraController.h"

namespace brakmoor {
namespace {

constexpr float kShortestCalm = 5.f;
constexpr float kLongestCalm = 10.f;
constexpr float kFirstFlash = 0.1f;
constexpr float kBetweenFlashes = 0.1f;
constexpr float kSecondFlash = 0.05f;

}  // namespace

void LightningController::bind(Bindings& scene) {
    scene.references("lightnings", lightnings);
    scene.required("lightningSounds", lightningSounds);
    myAudio = object().get<AudioSource>();
    // Checked here because `flash` and `setLit` pick from both lists and use the audio source
    // without asking again.
    if (lightnings.empty() || lightningSounds.empty() || !myAudio) {
        scene.node().fail("needs a flash, a sound and an AudioSource");
    }
}

void LightningController::scheduleFlash() {
    invoke("Show", rng().range(kShortestCalm, kLongestCalm), &LightningController::Show);
}

Routine LightningController::flash() {
    setLit(true);
    if (DataController::sfxVolume() > 0.f) myAudio->playOneShot(*rng().pick(lightningSounds));
    co_await seconds(kFirstFlash);
    setLit(false);
    co_await seconds(kBetweenFlashes);
    setLit(true);
    co_await seconds(kSecondFlash);
    setLit(false);
    // Scheduled only once the last flash is out, so that sequences in this chain never overlap.
    scheduleFlash();
}

void LightningController::setLit(bool lit) {
    // All bolts go dark before one is picked at random, so at most one shows, and the two flashes
    // may differ.
    for (const Handle<Object>& bolt : lightnings) {
        bolt->setActive(false);
    }
    if (lit) rng().pick(lightnings)->setActive(true);
    if (const auto& camera = CameraController::instance()) camera->showLightning(lit);
}

}  // namespace brakmoor
