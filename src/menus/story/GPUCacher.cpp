/*
 * Draws queued objects through a small camera, one a frame, then starts the story and switches its
 * own object off. AssetGPULoader fills the queue when it starts, and update begins the routine
 * once something is waiting.
 */
#include "menus/story/GPUCacher.h"

#include "menus/story/ScenarioController.h"
#include "platform/render/Camera.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {
namespace {

constexpr Vec3 kCameraOffset{10.f};
constexpr Size2 kPictureSize{32};

}  // namespace

void GPUCacher::bind(Bindings& scene) {
    scene.reference("camera", camera_);
}

void GPUCacher::update() {
    // The flag keeps a second routine from working on the same queue.
    if (!isRoutineActive_ && !queue_.empty()) startRoutine(warmUp());
}

Routine GPUCacher::warmUp() {
    isRoutineActive_ = true;
    // The entry is popped only after the wait, and objects queued meanwhile join the same run.
    for (; !queue_.empty(); queue_.pop_front()) {
        if (queue_.front()) drawOnce(*queue_.front());
        co_await endOfFrame();
    }
    isRoutineActive_ = false;
    if (const auto& story = ScenarioController::instance()) story->startScenario();
    object().setActive(false);
}

void GPUCacher::drawOnce(Object& subject) {
    const bool wasActive = subject.activeSelf();
    subject.setActive(true);
    camera_->object().setPosition(subject.position() + kCameraOffset);
    camera_->object().setRotation(lookRotation(-kCameraOffset));
    camera_->capture(kPictureSize, false);
    // Puts back the former state, so an object that was hidden stays hidden after its drawing.
    subject.setActive(wasActive);
}

void AssetGPULoader::bind(Bindings& scene) {
    scene.references("preloadObjs", preloadObjs);
}

void AssetGPULoader::start() {
    for (const Handle<Object>& subject : preloadObjs) {
        GPUCacher::cache(*subject);
    }
}

}  // namespace brakmoor
