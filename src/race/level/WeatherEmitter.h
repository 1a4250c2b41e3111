// What rain and snow share: an emitter that travels ahead of the bike and thins out at low quality.
#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace brakmoor {

class ParticleSystem;

class WeatherEmitter : public Component {
public:
    /// Follows the stored quality level by itself while it is enabled.
    void SetQuality(int level);

protected:
    /// Particles per second at the quality levels 0 to 3.
    using Rates = std::array<float, 4>;

    /// `level` is within 0..3.
    virtual void applyQuality(int level) = 0;

    void bind(Bindings& scene) override;
    void onEnable() override;
    void start() override;
    /// `headwind` turns the bike's speed in km/h into that of the particles in metres per second.
    void followBike(float headwind);

    Handle<ParticleSystem> particles;
};

}  // namespace brakmoor
