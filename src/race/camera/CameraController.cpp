/*
 * Places the race camera after the bike has moved. changeCamera picks the view and decides the
 * frame of reference: on-bike views hang from a pivot of the bike, the others stand free in the
 * world. Each lateUpdate then lets follow, or drift after a crash, write target_ in that frame,
 * and place adds shake and sway and applies it. carPosition_ and cameraSpeed_ carry the motion
 * over from follow to drift, so whatever moves the bike by a jump has to correct carPosition_ as
 * well.
 */
#include "race/camera/CameraController.h"

#include <algorithm>
#include <iterator>

#include "core/player/DataController.h"
#include "platform/animation/Stopwatch.h"
#include "platform/render/Camera.h"
#include "platform/scene/Bindings.h"
#include "race/bike/CarController.h"
#include "race/director/ControlState.h"
#include "race/director/RunState.h"
#include "race/director/Stunts.h"
#include "race/level/LevelController.h"

namespace brakmoor {
namespace {

/// Metres, by quality level. The lower levels see less far, and their horizon shows sooner through the fog.
constexpr float kFarClipByQuality[] = {201.f, 300.f, CameraController::kFarClip, CameraController::kFarClip};
constexpr float kNitroWidening = 5.f;
constexpr float kSwayPeriod = 10.f;
/// Metres per second squared.
constexpr float kDriftDeceleration = 30.f;
constexpr float kShakeStep = 0.04f;
constexpr float kSweepDuration = 3.f;
constexpr float kSweepLength = 10.f;

float distanceBehind(CameraMode mode) {
    if (mode == CameraMode::TOP) return 5.f;
    return mode == CameraMode::BACK ? 3.f : 0.f;
}

// Nitro outranks the throttle and the throttle outranks the brake, so with both pressed the camera
// still falls back.
float wantedPull() {
    if (stunts().isNitroActive) return -1.f;
    if (controls().isGasPressed) return -0.5f;
    return controls().isBrakePressed ? 0.5f : 0.f;
}

}  // namespace

void CameraSettings::bind(Bindings& scene) {
    scene.required("mode", mode);
    scene.required("fov", fov);
    scene.optionalReference("shows", shows);
}

void CameraController::bind(Bindings& scene) {
    cam_ = object().get<Camera>();
    scene.reference("skybox", skyboxGO_);
    scene.reference("waterDrops", waterDrops_);
    scene.reference("snowDrops", snowDrops_);
    scene.reference("lightning", lightning_);
    scene.records("view", cameraSettings_);
    scene.required("starterAnimationCurve", starterAnimationCurve_);
    scene.required("cameraShakeCurveX", cameraShakeCurveX_);
}

void CameraController::onEnable() {
    listen(playerEvents().cameraChanged, &CameraController::changeCamera);
    listen(playerEvents().qualityChanged, &CameraController::qualityChanged);
    listen(raceEvents().screenTimerBegan, [this] {
        // The exchange marks the sweep as played, so a later timer in the same run does not repeat
        // it; a restart clears the mark. Multiplayer returns before the mark is set.
        if (isGameType(GameType::Multiplayer) || std::exchange(cameraAnimated_, true)) return;
        cameraEnumerator_ = startRoutine(sweepIn());
    });
    listen(raceEvents().gameRestarted, [this] {
        cameraAnimated_ = false;
        stopRoutine(cameraEnumerator_);
    });
    // Without this the next follow would measure the wrap as movement: 1000 m in a step of 0.02 s
    // would read as -50000 m/s, and a crash would inherit that speed.
    listen(raceEvents().roadWrapped, [this] { carPosition_.z -= LevelController::instance()->levelLength; });
}

void CameraController::start() {
    qualityChanged(DataController::qualityLevel());
    changeCamera();
}

void CameraController::qualityChanged(int newQuality) {
    // Levels outside the table take the nearest entry: -1 sees 201 m, 7 sees 400 m.
    cam_->farClip =
        kFarClipByQuality[std::clamp(newQuality, 0, static_cast<int>(std::size(kFarClipByQuality)) - 1)];
}

void CameraController::changeCamera() {
    const CameraMode stored = DataController::cameraMode();
    const auto entry = std::ranges::find(
        cameraSettings_, stored == CameraMode::NONE ? CameraMode::HOOD : stored, &CameraSettings::mode);
    // If the scene has no such view, the settings in use stay.
    if (entry != cameraSettings_.end()) currentCameraSettings = *entry;
    for (const CameraSettings& view : cameraSettings_) {
        if (view.shows) view.shows->setActive(view.mode == currentCameraSettings.mode);
    }

    CarController& bike = *runState().carController;
    if (currentCameraSettings.isOnBike()) {
        object().setParent(
            (currentCameraSettings.mode == CameraMode::HOOD ? bike.camPivot : bike.headPivot).get());
        object().setLocalRotation(kNoRotation);
    } else {
        // Positions for the outside views are in world coordinates, so the camera must have no
        // parent.
        object().setParentKeepingWorld(nullptr);
    }
    object().setLocalScale(Vec3(1.f));
    bike.hideRider(currentCameraSettings.isOnBike());
    cam_->background = LevelController::instance()->weatherData.fogColor;
    cam_->fieldOfView = currentCameraSettings.fov;
}

// Taking the bike's new position keeps the jump back to the road out of the next speed
// measurement. changeCamera is needed because drift took the camera off the bike.
void CameraController::resetCamera() {
    animationZOffset_ = 0.f;
    carPosition_ = runState().carController->getPosition();
    changeCamera();
}

void CameraController::lateUpdate() {
    const CarController& bike = *runState().carController;
    const float step = frameTime().delta;
    const bool nitro = stunts().isNitroActive;
    shakeAnimationTime_ = wrap(shakeAnimationTime_ + step / kSwayPeriod, 1.f);
    acceleration_ = lerp(acceleration_, wantedPull(), nitro ? 2.f * step : step);
    cam_->fieldOfView =
        lerp(cam_->fieldOfView, currentCameraSettings.fov + (nitro ? kNitroWidening : 0.f), 2.f * step);

    // Has to run before place, which applies the target chosen here.
    bike.carStatus == CarStatus::CRASHED ? drift(step) : follow(bike, step);
    place(bike, step);
}

void CameraController::follow(const CarController& bike, float step) {
    // Measured before carPosition_ is overwritten. When the clock stands still the last speed is
    // kept, which also avoids dividing by zero.
    if (step > 0.f) cameraSpeed_ = (bike.getPosition().z - carPosition_.z) / step;
    carPosition_ = bike.getPosition();

    const CameraMode mode = currentCameraSettings.mode;
    const float steering = bike.steeringAngle;
    const float lift = bike.frontLiftAngle;
    // From behind, the BACK view trails by 3 m, by 3.5 m under steady throttle and by 4 m under
    // nitro. The two on-bike views do not use this value; their targets are offsets from the
    // pivot.
    const float z = carPosition_.z + animationZOffset_ + acceleration_ - distanceBehind(mode) - 0.5f * lift;
    const float lean = steering * bike.carData().xRotationFactor;
    if (mode == CameraMode::TOP) {
        const float pitch = std::clamp(20.f - bike.currentSpeed / 100.f, 10.f, 50.f);
        target_ = {{carPosition_.x + 0.3f * steering, 3.f, z}, {pitch, 0.f, -3.f * steering}};
    } else if (mode == CameraMode::BACK) {
        target_ = {{carPosition_.x + 0.1f * steering, 2.f, z}, {10.f - lift, 0.f, -3.f * steering}};
    } else if (mode == CameraMode::FRONT) {
        target_ = {Vec3(0.f), {5.f * acceleration_, 7.f * steering, 0.5f * lean}};
    } else {
        target_ = {{0.1f * steering, 0.f, 0.f}, {5.f * acceleration_, 7.f * steering, 0.8f * lean}};
    }
}

void CameraController::drift(float step) {
    // Leaves an on-bike view where it was in the world, since the position below is a world
    // position. The angles in target_ stay as follow last set them.
    object().setParentKeepingWorld(nullptr);
    carPosition_.z += cameraSpeed_ * step;
    // From 40 m/s the camera comes to rest after about 1.3 s and 27 m; the lower limit stops it
    // from rolling back.
    cameraSpeed_ = std::max(cameraSpeed_ - kDriftDeceleration * step, 0.f);
    target_.position = {carPosition_.x, std::clamp(object().position().y, 0.3f, 3.f),
                        carPosition_.z + animationZOffset_ - distanceBehind(currentCameraSettings.mode)};
}

void CameraController::place(const CarController& bike, float step) {
    const bool onBike = currentCameraSettings.isOnBike();
    // At 200 km/h the tremor reaches 0.02, or 0.06 for the outside views under nitro.
    const float intensity = bike.currentSpeed * (stunts().isNitroActive && !onBike ? 0.0003f : 0.0001f);
    const auto tremor = [&](float upright) {
        // Drawn in a statement of its own because C++ does not fix the order in which the
        // arguments of a call are evaluated.
        const float sideways = jitter_.range(-intensity, intensity);
        return Vec3(sideways, jitter_.range(-intensity, intensity) * upright, 0.f);
    };
    shakePosition_ = lerp(shakePosition_, tremor(3.f), step * 20.f);

    const LevelController& level = *LevelController::instance();
    const float timeScale = frameTime().scale;
    // The drifting camera starts each frame from its own height, so a sway would add up there.
    const bool drifting = bike.carStatus == CarStatus::CRASHED;
    const float rise =
        drifting ? 0.f : 0.5f * level.roadCurve(wrap(bike.getPosition().z / level.levelLength, 1.f));
    // The time scale takes the sway out when the clock is stopped.
    const Vec3 sway = Vec3(cameraShakeCurveX_(shakeAnimationTime_), rise, 0.f) * timeScale;
    object().setLocalPosition(target_.position + shakePosition_ * (onBike ? 0.1f : 0.5f) + sway);

    // Starts from the camera's present rotation, so the tremor added below is carried into the
    // next frame and smoothed away there.
    const Quat rotation = lerp(object().localRotation(), fromEuler(target_.angles), step * 5.f);
    object().setLocalEuler(toEuler(rotation) + tremor(0.3f) * timeScale * (onBike ? 1.f : 0.5f));
}

void CameraController::shakeCamera(float carSpeed) {
    // The two limits differ: 80 km/h gives a force of 0.5, which means 0.4 s at intensity 0.5,
    // while 16 km/h gives 0.2 s at 0.1.
    const float force = carSpeed / 160.f;
    startRoutine(shake(std::clamp(force, 0.2f, 0.4f), std::clamp(force, 0.1f, 1.f)));
}

Routine CameraController::shake(float duration, float intensity) {
    const Stopwatch whole;
    // Tested between kicks, so the last kick still runs its full 0.04 s. Each kick starts
    // displaced and eases back to the offset found at its start.
    while (whole.elapsed() < duration) {
        const Vec3 rest = shakePosition_;
        Vec3 kick(0.f);
        kick.x = jitter_.range(-0.2f, 0.2f) * intensity;
        kick.y = jitter_.range(-0.2f, 0.2f) * intensity;
        for (const Stopwatch watch; watch.elapsed() < kShakeStep;) {
            shakePosition_ = lerp(kick, rest, watch.share(kShakeStep));
            co_await endOfFrame();
        }
    }
    shakePosition_ = Vec3(0.f);
}

Routine CameraController::sweepIn() {
    for (const Stopwatch watch; watch.elapsed() < kSweepDuration;) {
        // A curve value of 0 puts the camera 10 m ahead of its usual place and 1 puts it there
        // exactly.
        animationZOffset_ =
            kSweepLength * (1.f - clamp01(starterAnimationCurve_(watch.share(kSweepDuration))));
        co_await nextFrame();
    }
    // The last frame of the loop may stop short of the end, so the offset is cleared explicitly.
    animationZOffset_ = 0.f;
}

}  // namespace brakmoor
