// Gives each copy of a traffic vehicle the next of its `paints`, so that no two of a kind look alike.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

class TrafficPaint : public Component {
private:
    void bind(Bindings& scene) override;
    void awake() override;

    std::vector<Color> paints_;
};

}  // namespace brakmoor
