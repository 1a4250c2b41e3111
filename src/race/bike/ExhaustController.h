// The nitro flame at one outlet of a bike's exhaust.
#pragma once

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {

class ExhaustController : public Component {
public:
    void TurnOn() { fire->play(); }
    void TurnOff() { fire->stop(); }

    Handle<ParticleSystem> fire;

private:
    void bind(Bindings& scene) override { scene.reference("fire", fire); }
};

}  // namespace brakmoor
