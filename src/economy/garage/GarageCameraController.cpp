/*
 * Moves a camera around its target once a frame. Touches and the wheel only change a turning speed
 * and a wished distance; lateUpdate() then applies the speed to the object's angles, eases the
 * real distance towards the wished one and lets the speed die down. place() derives the position
 * from the angles and the distance, so it has to run last.
 */
#include "economy/garage/GarageCameraController.h"

#include "platform/input/Input.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"

namespace brakmoor {
namespace {

constexpr float kDragGain = 0.4f;
constexpr float kPinchGain = 0.01f;
/// The pixels of a pinch that one notch of the wheel stands for.
constexpr float kPixelsPerNotch = 30.f;
constexpr float kSteepestPitch = 60.f;
/// Half of how much further back it stands beside the bike than before it, in metres.
constexpr float kSideRoom = 0.2f;

bool isOverInterface(Vec2 pixel) {
    return rectAt(pixel / interfaceScale()) != nullptr;
}

}  // namespace

void GarageCameraController::bind(Bindings& scene) {
    scene.reference("target", target);
    scene.required("cursorSpeed", cursorSpeed);
    scene.required("dampening", dampening);
    scene.required("distance", distance);
    scene.required("minDistance", minDistance);
    scene.required("maxDistance", maxDistance);
    scene.value("zoomSpeed", zoomSpeed);
    targetDistance = distance;
}

void GarageCameraController::followTouches() {
    const std::vector<Touch>& touches = input().touches();
    // Where the first finger lands decides for the whole gesture, so a drag that slides off a list
    // does not start to turn the camera.
    if (!touches.empty() && touches.front().began)
        isScrollerDragging = isOverInterface(touches.front().position);
    const float wheel = input().wheel().y;
    if (wheel != 0.f && !isOverInterface(input().mousePosition())) {
        targetDistance -= cursorSpeed.z * wheel * kPixelsPerNotch * kPinchGain;
    }
    if (isScrollerDragging) return;

    if (touches.size() == 1)
        cursorVelocity += touches[0].movement * Vec2(cursorSpeed.x, -cursorSpeed.y) * kDragGain;
    // The first frame of a pinch only records the spread, or the zoom would jump by all of it.
    // Going from 200 to 300 pixels, with a gain of 1, then takes 1 metre off the wished distance.
    const float apart = touches.size() == 2 ? glm::distance(touches[0].position, touches[1].position) : 0.f;
    if (apart != 0.f && pinchDist_ != 0.f)
        targetDistance += cursorSpeed.z * (pinchDist_ - apart) * kPinchGain;
    pinchDist_ = apart;
}

void GarageCameraController::lateUpdate() {
    followTouches();
    const float step = frameTime().delta;
    const Vec3 angles = object().euler();
    // A pitch outside 0 to 60 degrees is dropped, not clamped: at 59.5, a step of 1 leaves 59.5,
    // while the yaw still turns.
    const float pitch = angles.x + cursorVelocity.y * step;
    object().setEuler(
        {pitch > 0.f && pitch < kSteepestPitch ? pitch : angles.x, angles.y + cursorVelocity.x * step, 0.f});

    targetDistance = std::clamp(targetDistance, minDistance, maxDistance);
    distance = lerp(distance, targetDistance, step * zoomSpeed);
    cursorVelocity = {lerp(cursorVelocity.x, 0.f, step * dampening.x),
                      lerp(cursorVelocity.y, 0.f, step * dampening.y)};
    place();
}

void GarageCameraController::place() const {
    const Vec3 forward = object().forward();
    // This is 1 where forward.x is 0, and -1 where it is 1 or -1: at a distance of 5 the camera
    // stands 5 metres away in the first case and 5.4 in the second.
    const float endOn = std::cos(std::abs(forward.x) * kPi);
    object().setPosition(target->position() + forward * ((endOn - 1.f) * kSideRoom - distance));
}

}  // namespace brakmoor
