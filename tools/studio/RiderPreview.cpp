/*
 * Prepares each active bike once at start: it is dressed, given a rider, and the rider's hands are
 * closed before adjustRig() ties the rig to the bike. The two components share this sequence and
 * differ in adjustRig() and setGlobals(), which the second overrides. The main camera moves from
 * bike to bike and stays with the last, which currentCar_ also remembers. Afterwards update()
 * feeds the scene's steering angle and speed to that bike, unless edit mode is on.
 */
#include "RiderPreview.h"

#include "platform/animation/BipedIK.h"
#include "platform/graphics/Properties.h"
#include "platform/render/Camera.h"
#include "platform/render/Model.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Scene.h"
#include "race/bike/BikeAssembly.h"
#include "race/bike/CarController.h"
#include "race/bike/RiderController.h"
#include "widgets/bikes/BikeLooks.h"

namespace brakmoor {
namespace {

constexpr float kContactBoxHeight = 1.5f;
constexpr float kBodyWeight = 0.5f;

struct Fist {
    std::string_view thumbName;
    std::array<Vec3, 3> thumb;
    std::array<float, 3> fingerRoll;
};

constexpr Fist kLeftFist{"Biped_LeftHandThumb1", {{{37, 50, 45}, {0, 7, 6}, {7, -26, 13}}}, {75, 70, 30}};
constexpr Fist kRightFist{
    "Biped_RightHandThumb1", {{{0, 23, 338}, {0, 343, 16}, {7, 334, 13}}}, {-75, -70, -30}};

/// For a hand with finger bones; a glove that is modelled closed has none.
void closeFist(Object& hand, const Fist& fist) {
    // At most five children count as fingers, and a hand without children is left as it is.
    for (int finger = 0; finger < std::min(hand.childCount(), 5); ++finger) {
        Object* bone = &hand.child(finger);
        const bool isThumb = bone->name == fist.thumbName;
        for (std::size_t joint = 0; bone && joint < fist.thumb.size(); ++joint) {
            // The thumb gets full angles for each joint, while a finger keeps its own x and y and
            // changes only z: on the left hand 75, then 70, then 30 degrees down the chain. A
            // shorter chain ends the loop early.
            bone->setLocalEuler(isThumb ? fist.thumb[joint]
                                        : Vec3(Vec2(bone->localEuler()), fist.fingerRoll[joint]));
            bone = bone->childCount() > 0 ? &bone->child(0) : nullptr;
        }
    }
}

void showContactBox(CarController& bike) {
    Object& box = Object::create("contactBox", &bike.object());
    box.add<Model>().load("tools/wire_box");
    // Raised by half its height, 0.75, so that a box centred on its origin would reach from 0 to
    // 1.5 above the bike's origin.
    box.setLocalPosition(kUp * (kContactBoxHeight * 0.5f));
    box.setLocalScale({bike.halfWidth * 2.f, kContactBoxHeight, bike.carData().size.y});
}

}  // namespace

void Test::bind(Bindings& scene) {
    scene.required("reflectionTexture", reflectionTexture_);
    scene.value("motorLights", motorLights_);
    scene.value("trafficLights", trafficLights_);
    scene.value("editMode", editMode_);
    scene.value("contactBox", contactBox_);
    scene.value("steeringAngle", steeringAngle_);
    scene.value("currentSpeed", currentSpeed_);
}

void Test::setGlobals() const {
    shaderGlobals().set("_ReflectionTex", reflectionTexture_);
    shaderGlobals().set("_TrafficReflectionTex", reflectionTexture_);
    shaderGlobals().set("_Lights", motorLights_ ? 1.f : 0.f);
    shaderGlobals().set("_TrafficLights", trafficLights_ ? 1.f : 0.f);
}

void Test::start() {
    setGlobals();
    Object& camera = Camera::main()->object();
    for (CarController* bike : sceneRoot().getAllInChildren<CarController>()) {
        if (!bike->object().isActive()) continue;
        currentCar_ = bike;
        bike->object().get<BikeLooks>()->dress(bike->carData(), 0, 0, 0);
        RiderController& rider = SetRider(*bike);
        rider.editMode = editMode_;
        // The fists must close before adjustRig(), since an override may point leftHand and
        // rightHand at targets on the steering, which are not the hands whose fingers have to
        // bend.
        closeFist(*rider.leftHand, kLeftFist);
        closeFist(*rider.rightHand, kRightFist);
        adjustRig(*bike, rider);
        if (contactBox_) showContactBox(*bike);
        camera.setParent(bike->camPivot.get());
        camera.setLocalPosition(Vec3(0.f));
        camera.setLocalRotation(kNoRotation);
    }
    if (currentCar_) currentCar_->hideRider(true);
}

void Test::adjustRig(CarController& bike, RiderController& rider) {
    BipedIK& solvers = *rider.object().get<BipedIK>();
    solvers.rightHand.bendGoal = bike.steeringTransform->find("rightKneeGoal");
    solvers.leftHand.bendGoal = bike.steeringTransform->find("leftKneeGoal");
    solvers.rightHand.bendModifier = LimbSolver::BendModifier::Goal;
    solvers.leftHand.bendModifier = LimbSolver::BendModifier::Goal;
}

void Test::update() {
    // currentCar_ stays empty when the scene has no active bike.
    if (!currentCar_ || editMode_) return;
    currentCar_->steeringAngle = steeringAngle_;
    currentCar_->currentSpeed = currentSpeed_;
}

void Test1::setGlobals() const {
    shaderGlobals().set("_ReflectionTex", reflectionTexture_);
    shaderGlobals().set("_Lights", 1.f);
}

void Test1::adjustRig(CarController& bike, RiderController& rider) {
    // The reference is taken before riderPelvis is replaced below; read afterwards, it would be
    // this object itself and the lerp would move nothing. With this object at height 1.0 and the
    // hips at 0.6, they end up at 0.8.
    Object& hips = *rider.riderPelvis;
    hips.setPosition(lerp(object().position(), hips.position(), kBodyWeight));
    rider.riderPelvis = &object();
    rider.leftHand = bike.steeringTransform->find("leftHandIK");
    rider.rightHand = bike.steeringTransform->find("rightHandIK");
}

}  // namespace brakmoor
