/*
 * Seats a rider on a bike and moves the body with it. mount links the limb solvers to named points
 * on the bike; until then update does nothing. Afterwards update smooths the steering into
 * dirFactor_, shifts the pelvis by it and lets foldSpine move the spine's point, which the solver
 * pulls the back towards. HideRider and ToggleRenderers both switch the collected parts on and off
 * and share isVisible_, so that blinking respects a hidden head.
 */
#include "race/bike/RiderController.h"

#include <fmt/core.h>

#include "platform/Process.h"
#include "platform/animation/BipedIK.h"
#include "platform/base/Assets.h"
#include "platform/render/Model.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Bindings.h"
#include "race/bike/CarController.h"

namespace brakmoor {
namespace {

constexpr float kSpineWeight = 0.3f;
constexpr float kBendHintWeight = 0.5f;
constexpr float kLookBodyWeight = 0.1f;
// Metres for each degree of the bike's lean factor, at full lock.
constexpr float kHipShift = 0.005f;
constexpr float kSpineShift = -0.01f;
/// How far the spine's point moves ahead, in metres, and the speed in km/h at which it gets there.
constexpr float kFoldReach = 0.6f;
constexpr float kFullFoldSpeed = 150.f;

Object& pointOn(Object& bike, std::string_view name) {
    Object* point = bike.find(name);
    if (!point) throw LoadError(fmt::format("the bike {} has no point \"{}\"", bike.name, name));
    return *point;
}

bool isHeadPart(const Object& part) {
    return contains(part.name, "_helm") || contains(part.name, "streetbiker_head") ||
           contains(part.name, "eye");
}

}  // namespace

void RiderController::bind(Bindings& scene) {
    scene.reference("riderPelvis", riderPelvis);
    scene.reference("leftHand", leftHand);
    scene.reference("rightHand", rightHand);
    solvers_ = object().get<BipedIK>();
    for (Renderer* renderer : object().getAllInChildren<Renderer>()) {
        renderers_.emplace_back(&renderer->object());
    }
    bodyMaterial_ = object().get<Model>()->ownMaterial("suit");
    helmetMaterial_ = object().get<Model>()->ownMaterial("helmet");
    if (!bodyMaterial_ || !helmetMaterial_)
        scene.node().fail("needs a model with the materials suit and helmet");
}

void RiderController::mount(CarController& bike) {
    carController_ = &bike;
    rig(bike.object());
    // Needs rig first, which finds the pivot. This is the upright position from which foldSpine
    // measures, so it has to be read before any folding moves the point.
    spineBasePos_ = spinePivot_->localPosition();
    sitOnSaddle();
    // Solved once here, after the pelvis is in place, so that the limbs reach for their points
    // from the saddle.
    solvers_->solve();

    const int suit = bike.carData().suitIndex;
    bodyMaterial_->set("_MainTex", loadTexture(fmt::format("Driver/Textures/body_v{}", suit)));
    helmetMaterial_->set("_MainTex", loadTexture(fmt::format("Driver/Textures/helmet_v{}", suit)));
    object().forEach([&](Object& part) { part.layer = bike.object().layer; });
}

void RiderController::rig(Object& bike) {
    pelvisPivot_ = &pointOn(bike, "pelvisPos");
    spinePivot_ = &pointOn(bike, "spineIK");
    solvers_->spine.target = spinePivot_;
    solvers_->spine.positionWeight = kSpineWeight;
    solvers_->lookAt.target = &pointOn(bike, "lookIK");
    solvers_->lookAt.bodyWeight = kLookBodyWeight;

    const auto tie = [&](LimbSolver& limb, std::string_view point, LimbSolver::BendModifier bend) {
        limb.target = &pointOn(bike, point);
        limb.bendModifier = bend;
        limb.bendModifierWeight = kBendHintWeight;
    };
    tie(solvers_->rightHand, "rightHandIK", LimbSolver::BendModifier::Body);
    tie(solvers_->leftHand, "leftHandIK", LimbSolver::BendModifier::Body);
    tie(solvers_->rightFoot, "rightFootIK", LimbSolver::BendModifier::Target);
    tie(solvers_->leftFoot, "leftFootIK", LimbSolver::BendModifier::Target);
}

void RiderController::sitOnSaddle() {
    riderPelvis->setPosition(pelvisPivot_->position());
    riderPelvis->setRotation(pelvisPivot_->rotation());
}

void RiderController::update() {
    if (!carController_) return;
    const CarController& bike = *carController_;
    const float step = frameTime().delta;
    if (editMode) {
        const float roll = bike.bodyTransform->localEuler().z;
        dirFactor_ = lerp(dirFactor_, (roll > 90.f ? 360.f - roll : roll) / 10.f, step * 5.f);
        sitOnSaddle();
        return;
    }
    dirFactor_ = lerp(dirFactor_, bike.steeringAngle, step * 10.f);
    // Counted from the pivot, not from the pelvis's last position, so the shift cannot add up over
    // frames. With a lean factor of 30 at full lock the hips move 30 * 0.005 = 0.15 m. Both
    // positions are local, so the two parents must share the same frame.
    riderPelvis->setLocalPosition(pelvisPivot_->localPosition() +
                                  kRight * (bike.carData().xRotationFactor * dirFactor_ * kHipShift));
    foldSpine(step);
}

void RiderController::foldSpine(float step) {
    const CarController& bike = *carController_;
    // The back straightens within the first third of a wheelie.
    const float grounded = clamp01(1.f - 3.f * bike.frontLiftDuration);
    // Speed adds to the fold up to 150 km/h, and a bike thrown backwards counts as standing. With
    // a fold factor of 1 and the front wheel down, 75 km/h gives 0.5, which puts the point 0.3 m
    // ahead.
    const float fold =
        bike.carData().riderFoldFactor * grounded * clamp01(bike.currentSpeed / kFullFoldSpeed);
    Vec3 spinePos = spineBasePos_ + spinePivot_->forward() * (fold * kFoldReach);
    // Replaces the sideways part altogether. The sign is opposite to that of the hips, so the
    // back's point moves to the other side: -0.3 m for a lean factor of 30 at full lock.
    spinePos.x = bike.carData().xRotationFactor * dirFactor_ * kSpineShift;
    spinePivot_->setLocalPosition(lerp(spinePivot_->localPosition(), spinePos, step * 10.f));
}

void RiderController::HideRider(bool hide) {
    isVisible_ = !hide;
    for (const Handle<Object>& part : renderers_) {
        // Sets the state outright instead of flipping it, so parts that blinking had switched off
        // come back too, apart from a hidden head.
        part->setActive(isVisible_ || !isHeadPart(*part));
    }
    // The camera is fixed to the bike, so a back that moved would push the shoulders into the picture.
    solvers_->spine.positionWeight = hide ? 0.f : kSpineWeight;
}

void RiderController::ToggleRenderers() {
    for (const Handle<Object>& part : renderers_) {
        // Without the second condition a hidden head, being inactive, would be switched on by the
        // first call. Parts that were on need an even number of calls to end up on again.
        part->setActive(!part->activeSelf() && (isVisible_ || !isHeadPart(*part)));
    }
}

}  // namespace brakmoor
