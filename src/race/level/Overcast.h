// Puts the scene's light under cloud; it comes with rain and snow, so that any scene can have either.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

class Overcast : public Component {
public:
    /// How bright the sky stays, 0..1.
    float brightness = 1.f;

protected:
    void bind(Bindings& scene) override;
    void start() override;
};

}  // namespace brakmoor
