// Rain that travels with the bike, with its splashes, its sound and the drops on the lens.
#pragma once

#include "race/level/WeatherEmitter.h"

namespace brakmoor {

class RainController : public WeatherEmitter {
public:
    void volumeChanged(float newVolume);

    Handle<ParticleSystem> spitParticleSystem;

protected:
    void applyQuality(int level) override;
    void bind(Bindings& scene) override;
    void onEnable() override;
    void start() override;
    void update() override;
};

}  // namespace brakmoor
