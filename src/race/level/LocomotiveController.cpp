/*
 * Puts the train at its start marker, waits out the delay, then moves it a little each frame
 * towards the end marker and round again.
 */
#include "race/level/LocomotiveController.h"

#include "platform/Process.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {
namespace {

constexpr float kArrivalDistance = 0.01f;

}  // namespace

void LocomotiveController::bind(Bindings& scene) {
    scene.reference("startPos", startPos);
    scene.reference("endPos", endPos);
    scene.value("speed", speed);
    scene.value("startDelay", startDelay);
}

void LocomotiveController::start() {
    object().setPosition(startPos->position());
    invoke("StartMove", startDelay, &LocomotiveController::StartMove);
}

void LocomotiveController::update() {
    if (!move || !startPos || !endPos) return;
    const Vec3 end = endPos->position();
    // On arrival the step is measured from the start marker, so the train jumps back and moves on
    // within the same frame.
    const bool arrived = glm::distance(object().position(), end) <= kArrivalDistance;
    const Vec3 from = arrived ? startPos->position() : object().position();
    object().setPosition(moveTowards(from, end, frameTime().delta * speed));
}

}  // namespace brakmoor
