// Turns a prop, such as the sails of a windmill, about its own z axis.
#pragma once

#include <glm/ext/quaternion_geometric.hpp>

#include "platform/Process.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {

class RotateZ : public Component {
public:
    /// Degrees per second.
    float speed = 50.f;

protected:
    void bind(Bindings& scene) override { scene.value("speed", speed); }
    void update() override {
        const Quat turn = angleAxis(frameTime().delta * speed, kForward);
        object().setLocalRotation(glm::normalize(object().localRotation() * turn));
    }
};

}  // namespace brakmoor
