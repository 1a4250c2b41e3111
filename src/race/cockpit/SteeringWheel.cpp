/*
 * Shifts the handlebar once, at start, to 30% of the way across the camera's view.
 */
#include "race/cockpit/SteeringWheel.h"

#include "platform/render/Camera.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {
namespace {

/// From the left edge.
constexpr float kShareOfWidth = 0.3f;

}  // namespace

void SteeringWheel::bind(Bindings& scene) {
    scene.reference("wheelTransform", wheelTransform_);
}

void SteeringWheel::start() {
    // The bar's local z serves as the depth; only x of the result is used.
    const Vec3 place =
        object().get<Camera>()->viewportToWorld({kShareOfWidth, 0.f, wheelTransform_->localPosition().z});
    const Vec3 position = wheelTransform_->position();
    wheelTransform_->setPosition({place.x, position.y, position.z});
}

}  // namespace brakmoor
