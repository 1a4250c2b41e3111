// A train that crosses the scenery from one marker to another, again and again.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

class LocomotiveController : public Component {
public:
    void StartMove() { move = true; }

    Handle<Object> startPos;
    Handle<Object> endPos;
    /// Metres per second.
    float speed = 1.f;
    float startDelay = 0.f;
    bool move = false;

protected:
    void bind(Bindings& scene) override;
    void start() override;
    void update() override;
};

}  // namespace brakmoor
