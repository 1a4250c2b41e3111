/*
 * Poses and lights the parts of a bike that bindBody has found. prepareBody then fills the lists
 * of renderers, flashes and exhausts, and the methods that walk those lists do nothing before it
 * has run. The posing methods move the parts on from where they stand, so the transforms
 * themselves hold the state of the motion.
 */
#include "race/bike/BikeBody.h"

#include "core/player/DataController.h"
#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Scene.h"
#include "race/bike/ExhaustController.h"
#include "race/bike/RiderController.h"

namespace brakmoor {
namespace {

/// km/h at which the bike leans fully and the bar turns least.
constexpr float kFullLeanSpeed = 150.f;
// Degrees.
constexpr float kBarTurn = 5.f;
constexpr float kWheeliePitch = -35.f;
constexpr float kOrbitPitch = 25.f;
/// Slower than a real wheel, which would only flicker.
constexpr float kDegreesPerRadiusRolled = 20.f;
// Metres sideways for each degree of lean.
constexpr float kBodyShift = 0.01f;
constexpr float kShadowShift = 0.0075f;
constexpr float kShadowHeight = 0.01f;

}  // namespace

void BikeBody::bindBody(Bindings& scene) {
    scene.reference("bodyTransform", bodyTransform);
    scene.reference("steeringTransform", steeringTransform);
    scene.reference("shadowGameTransform", shadowGameTransform);
    scene.reference("pivotOrbit", pivotOrbit);
    scene.reference("camPivot", camPivot);
    scene.reference("headPivot", headPivot);
    scene.reference("stoplight", stoplight);
    scene.optionalReference("headlight", headlight);
    scene.optionalReference("mirrors", mirrors);
    scene.optionalReference("dashboardTransform", dashboardTransform);
    scene.references("tires", tires);
    scene.references("muzzleContainers", muzzleContainers);
    scene.value("originalTireHeight", originalTireHeight);
    // Read once the handle is bound. poseBody takes x and z from here and sets y itself.
    steeringRest_ = steeringTransform->localEuler();
}

// A second call would add a second set of effects. The renderers are gathered before the effects
// exist and before prepareForGame seats the rider, so showRenderers reaches neither; CarController
// toggles the rider separately.
void BikeBody::prepareBody(Object& root) {
    for (MeshRenderer* renderer : root.getAllInChildren<MeshRenderer>()) {
        renderers_.emplace_back(renderer);
    }
    for (const Handle<Object>& outlet : muzzleContainers) {
        muzzleParticleSystems_.emplace_back(
            instantiate("Effects/muzzle", outlet.get()).get<ParticleSystem>());
        exhaustControllers_.emplace_back(
            instantiate("Effects/exhaust", outlet.get()).get<ExhaustController>());
    }
}

void BikeBody::poseBody(float steering, float speed, float lean, float pitch, float step) {
    // The bar turns further at low speed: the factor is 3 up to 50 km/h, 1.5 at 100 and 1 from
    // 150, so full steering gives 15, 7.5 and 5 degrees. Standing still takes the limit without a
    // division by zero.
    const float slowness = speed == 0.f ? 3.f : std::clamp(kFullLeanSpeed / speed, 1.f, 3.f);
    steeringTransform->setLocalEuler({steeringRest_.x, steering * slowness * kBarTurn, steeringRest_.z});

    // Steering 1 with a lean of 30 gives -15 degrees up to 75 km/h and -30 from 150. At -30 the
    // body aims for an x of -0.3 m and the shadow for -0.225 m.
    const float roll = -(steering * lean * std::clamp(speed / kFullLeanSpeed, 0.5f, 1.f));
    const float blend = step * 10.f;
    Object& body = *bodyTransform;
    body.setLocalRotation(lerp(body.localRotation(), fromEuler({pitch * kWheeliePitch, 0.f, roll}), blend));
    const Vec3 place = body.localPosition();
    body.setLocalPosition({lerp(place.x, roll * kBodyShift, blend), place.y, place.z});
    const Vec3 shadow = shadowGameTransform->localPosition();
    shadowGameTransform->setLocalPosition(
        lerp(shadow, Vec3(roll * kShadowShift, kShadowHeight, shadow.z), blend));
}

void BikeBody::tiltOrbit(float pitch, float step) {
    pivotOrbit->setLocalRotation(
        lerp(pivotOrbit->localRotation(), angleAxis(pitch * kOrbitPitch, kRight), step * 30.f));
}

void BikeBody::spinWheels(float metres) {
    // One metre at the default radius of 0.287 is about 3.5 radii, which turns the wheel by about
    // 70 degrees. The radius is a divisor and must not be zero.
    const Quat turn = angleAxis(metres / originalTireHeight * kDegreesPerRadiusRolled, kRight);
    for (const Handle<Object>& tire : tires) {
        tire->setLocalRotation(glm::normalize(tire->localRotation() * turn));
    }
}

void BikeBody::showRenderers(bool shown) {
    for (const Handle<Renderer>& renderer : renderers_) {
        renderer->setEnabled(shown);
    }
}

void BikeBody::playMuzzle() {
    if (DataController::qualityLevel() == 0) return;
    for (const Handle<ParticleSystem>& flash : muzzleParticleSystems_) {
        flash->play();
    }
}

void BikeBody::turnExhaustOn() {
    for (const Handle<ExhaustController>& exhaust : exhaustControllers_) {
        exhaust->TurnOn();
    }
}

void BikeBody::turnExhaustOff() {
    for (const Handle<ExhaustController>& exhaust : exhaustControllers_) {
        exhaust->TurnOff();
    }
}

void BikeBody::SetLights(bool state) {
    // Covers both a bike without a headlight and a headlight without a SpotLight beneath it.
    if (SpotLight* light = headlight ? headlight->getInChildren<SpotLight>() : nullptr)
        light->setEnabled(state);
}

void BikeBody::SetMirrors(bool state) {
    if (mirrors) mirrors->setActive(state);
}

void BikeBody::hideRider(bool hide) {
    riderController->HideRider(hide);
    if (dashboardTransform) dashboardTransform->setActive(hide);
}

}  // namespace brakmoor
