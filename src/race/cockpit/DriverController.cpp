/*
 * Places each arm once, at start, by copying the position and rotation of a locator that is looked
 * up in the scene by name.
 */
#include "race/cockpit/DriverController.h"

#include "platform/base/Log.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Scene.h"

namespace brakmoor {
namespace {

void moveToLocator(Object& arm, std::string_view name) {
    const Object* locator = findObject(name);
    // Without its locator an arm is logged and stays where it is.
    if (!locator) return logError("The scene has no {} for a driver's arm", name);
    arm.setPosition(locator->position());
    arm.setRotation(locator->rotation());
}

}  // namespace

void DriverController::bind(Bindings& scene) {
    scene.reference("leftArmTransform", leftArmTransform_);
    scene.reference("rightArmTransform", rightArmTransform_);
}

void DriverController::start() {
    moveToLocator(*leftArmTransform_, "locator_left");
    moveToLocator(*rightArmTransform_, "locator_right");
}

}  // namespace brakmoor
