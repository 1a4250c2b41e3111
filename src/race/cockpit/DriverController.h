// A pair of arms for a cockpit rig, which take their places from the scene's two locators.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

class DriverController : public Component {
private:
    void bind(Bindings& scene) override;
    void start() override;

    Handle<Object> leftArmTransform_;
    Handle<Object> rightArmTransform_;
};

}  // namespace brakmoor
