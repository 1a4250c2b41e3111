/*
 * Keeps one bike on the road behind the home screen and eases it, its rider and the camera from
 * pose to pose. ChangeCar() replaces the bike and ShowMoto() puts it at the starting pose; from
 * there update() carries the ride on frame by frame through approach(), as ride_ says. Without a
 * bike the other public calls do nothing. Reaching the camera's goal ends a ride, after which the
 * wheels go on turning at the cruising speed.
 */
#include "menus/home/RoadCameraController.h"

#include "core/AppState.h"
#include "core/player/DataController.h"
#include "platform/input/Input.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Scene.h"
#include "race/bike/BikeAssembly.h"
#include "race/bike/CarController.h"
#include "widgets/bikes/BikeLooks.h"

namespace brakmoor {

// The camera and bike places are local to the parent that both objects share.
struct RoadCameraController::Pose {
    Vec3 camera;
    Vec3 bike;
    /// Degrees.
    float heading = 0.f;
    // Degrees, for the bike's body alone; `heading` turns the whole bike.
    Vec3 body{0.f};
    float steering = 0.f;
    /// Where the rider looks, from the camera.
    Vec3 look{0.f, 0.f, 20.f};
};

namespace {

constexpr float kComingRate = 5.f;
constexpr float kGoingSeconds = 10.f;
constexpr float kArrivalDistance = 0.01f;
constexpr float kWheelDegreesPerMetre = 120.f;
/// Km/h; enough for the rider's full crouch.
constexpr float kShownSpeed = 150.f;
constexpr float kShownAcceleration = 50.f;
constexpr float kFullLockLean = 30.f;
constexpr float kOrbitDegreesPerG = 5.f;
constexpr float kOrbitRate = 20.f;

void turnTowards(Object& object, Vec3 degrees, float share) {
    object.setLocalRotation(lerp(object.localRotation(), fromEuler(degrees), share));
}

}  // namespace

void RoadCameraController::bind(Bindings& scene) {
    scene.reference("roadCameraContainer", roadCameraContainer);
    scene.reference("roadCameraOrbit", roadCameraOrbit);
    scene.value("cruiseSpeed", cruiseSpeed);
}

void RoadCameraController::onEnable() {
    listen(playerEvents().carChanged, &RoadCameraController::ChangeCar);
}

void RoadCameraController::start() {
    ChangeCar(DataController::lastSelectedCarModel());
    ShowMoto();
}

void RoadCameraController::ChangeCar(const std::string& carModel) {
    ride_ = Ride::None;
    // The handle is emptied before the object is destroyed, so that no call can reach the old bike
    // through it.
    if (currentCar) std::exchange(currentCar, nullptr)->object().destroy();
    appState().playerCar = carModel.empty() ? carModel : getCarWithModel(carModel).model;
    if (carModel.empty()) return;

    Object& bike = instantiate("Cars/" + appState().playerCar, roadCameraContainer->parent());
    currentCar = bike.get<CarController>();
    currentCar->SetMirrors(false);
    SetRider(*currentCar);
    // Must be found before ShowMoto(), whose approach() moves this pivot.
    lookatPivot = bike.find("lookIK");
    // It may have been won while the home screen is shown.
    ShowMoto();
}

void RoadCameraController::ShowMoto() {
    if (!currentCar) return;
    currentCar->object().setActive(true);
    // Dressed at each showing, so that looks chosen since the last one are picked up.
    currentCar->object().get<BikeLooks>()->dressAsChosen(getCarWithModel(appState().playerCar));
    currentCar->currentSpeed = kShownSpeed;
    currentCar->acceleration = kShownAcceleration;
    currentCar->SetLights(true);
    approach({.camera = {4.25f, 0.65f, 0.86f}, .bike = {0.48f, 0.02f, -11.11f}, .body = {0.f, 0.f, 15.77f}},
             1.f);
    // Set after approach(): a full share puts the camera at its goal, which resets ride_ to None.
    ride_ = Ride::Coming;
}

void RoadCameraController::GoMoto() {
    if (!currentCar) return;
    totalTime = 0.f;
    ride_ = Ride::Going;
}

void RoadCameraController::HideMoto() {
    if (!currentCar) return;
    currentCar->object().setActive(false);
    currentCar->SetLights(false);
}

void RoadCameraController::update() {
    const float step = frameTime().delta;
    // Comes before the check for a bike, so tilting the device swings the camera over an empty
    // road too.
    turnTowards(*roadCameraOrbit, {0.f, kOrbitDegreesPerG * input().tilt(), 0.f}, step * kOrbitRate);
    if (!currentCar || !currentCar->object().isActive()) return;

    const Vec3 before = currentCar->getPosition();
    if (ride_ == Ride::Coming) {
        const float lean = currentCar->carData().xRotationFactor;
        // A fixed fraction of what is left is covered per frame, fast at first and then slowing.
        // At 60 frames a second that is 1/12, and the camera's 8.34 metres shrink below 0.01 in
        // about 1.3 seconds.
        approach({{4.25f, 0.7f, 9.2f},
                  {2.52f, 0.02f, 8.17f},
                  7.15f,
                  {0.f, -0.51f, -lean},
                  lean / kFullLockLean,
                  {0.f, -1.f, 2.f}},
                 step * kComingRate);
    } else if (ride_ == Ride::Going) {
        totalTime += step;
        // Here the share itself grows from zero, 0.01 after a tenth of a second and 0.1 after one
        // second, so the bike gathers speed.
        approach({{4.25f, 0.65f, 14.23f}, {2.62f, 0.02f, 17.4f}}, totalTime / kGoingSeconds);
    }
    // The bike's own movement in this frame is added to the rig's cruising: 0.15 metres in all
    // turn the wheels by 18 degrees.
    const float rolled = glm::distance(before, currentCar->getPosition()) + cruiseSpeed * step;
    for (const Handle<Object>& tire : currentCar->tires) {
        // Normalized because rounding errors would otherwise build up in a rotation multiplied
        // every frame.
        tire->setLocalRotation(
            glm::normalize(tire->localRotation() * angleAxis(rolled * kWheelDegreesPerMetre, kRight)));
    }
}

void RoadCameraController::approach(const Pose& pose, float share) {
    Object& bike = currentCar->object();
    roadCameraContainer->setLocalPosition(lerp(roadCameraContainer->localPosition(), pose.camera, share));
    bike.setLocalPosition(lerp(bike.localPosition(), pose.bike, share));
    turnTowards(bike, {0.f, pose.heading, 0.f}, share);
    turnTowards(*currentCar->bodyTransform, pose.body, share);
    currentCar->steeringAngle = lerp(currentCar->steeringAngle, pose.steering, share);
    // The target is taken from the camera's world position, so the camera has to be moved first.
    lookatPivot->setPosition(
        lerp(lookatPivot->position(), roadCameraContainer->position() + pose.look, share));
    if (glm::distance(roadCameraContainer->localPosition(), pose.camera) < kArrivalDistance)
        ride_ = Ride::None;
}

}  // namespace brakmoor
