// Seats a rider on the bike below it, and rolls and crouches by how fast an animation carries it.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

class CarController;

class StoryBike : public Component {
protected:
    void start() override;
    void update() override;

private:
    Handle<CarController> bike_;
    float lastZ_ = 0.f;
};

}  // namespace brakmoor
