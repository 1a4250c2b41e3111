#include "race/cockpit/CockpitController.h"

#include "platform/scene/Bindings.h"
#include "platform/scene/Scene.h"
#include "race/bike/CarController.h"
#include "race/director/ControlState.h"
#include "race/director/RunState.h"

namespace brakmoor {
namespace {

/// The share of the bike's lean and turn that the rig leaves out.
constexpr float kSteadiness = 0.85f;
// Degrees: the pitch and yaw that face the rider, and the bar's turn at full lock.
constexpr Vec2 kBarFacing{338.f, 180.f};
constexpr Vec2 kNeedleFacing{321.f, 180.f};
constexpr float kBarTurn = 30.f;

}  // namespace

void CockpitController::bind(Bindings& scene) {
    scene.required("driverPrefab", driverPrefab_);
    scene.reference("wheelTransform", wheelTransform_);
    scene.reference("pinForSpeed", pinForSpeed_);
    scene.reference("pinForRPM", pinForRPM_);
    scene.required("curveForSpeed", curveForSpeed_);
    scene.required("curveForRPM", curveForRPM_);
}

void CockpitController::start() {
    instantiate(driverPrefab_, wheelTransform_.get());
    carController_ = runState().carController;
    object().setParent(&carController_->object());
    object().setLocalPosition(Vec3(0.f));
}

void CockpitController::update() {
    object().setRotation(lerp(carController_->object().rotation(), kNoRotation, kSteadiness));
    const Quat turned = fromEuler({kBarFacing, controls().steeringAngle * kBarTurn});
    wheelTransform_->setRotation(lerp(wheelTransform_->rotation(), turned, frameTime().delta * 20.f));
    pinForSpeed_->setEuler({kNeedleFacing, curveForSpeed_(carController_->currentSpeed)});
    pinForRPM_->setEuler({kNeedleFacing, curveForRPM_(carController_->currentRPM)});
}

}  // namespace brakmoor
