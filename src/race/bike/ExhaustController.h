// The nitro flame of one exhaust.
#pragma once

#include "platform/render/ParticleSystem.h"

namespace brakmoor {

class ExhaustController : public Component {
public:
    void TurnOn() { fire_->play(); }
    void TurnOff() { fire_->stop(); }

private:
    void awake() override { fire_ = object().getInChildren<ParticleSystem>(); }

    Handle<ParticleSystem> fire_;
};

}  // namespace brakmoor
