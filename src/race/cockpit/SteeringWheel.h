// Stands on a camera and moves a handlebar sideways to a fixed place in its view, whatever the screen's
// shape.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

class SteeringWheel : public Component {
private:
    void bind(Bindings& scene) override;
    void start() override;

    Handle<Object> wheelTransform_;
};

}  // namespace brakmoor
