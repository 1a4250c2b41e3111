// Snowfall that travels with the bike, and the flakes on the lens.
#pragma once

#include "race/level/WeatherEmitter.h"

namespace brakmoor {

class SnowController : public WeatherEmitter {
protected:
    void applyQuality(int level) override;
    void lateUpdate() override;
};

}  // namespace brakmoor
