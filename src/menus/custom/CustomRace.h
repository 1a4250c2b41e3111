// The settings of a custom race, what it pays, and the race record made from it.
#pragma once

#include "core/racing/RaceCatalogue.h"

namespace brakmoor {

struct CustomRace {
    /// False for a free ride.
    bool isRacing = false;
    /// "open", "rain" or "snow".
    std::string weatherMode = "open";
    // From 0 to 1.
    float trafficRate = 0.5f;
    float trafficSpeed = 0.5f;
    float trafficMobility = 0.5f;
    float policeRate = 0.f;
    float raceDifficulty = 0.5f;
    RaceMode raceMode = RaceMode::Normal;
    /// In the player's unit.
    float raceDistance = 5.f;
    float racerCount = 1.f;
    /// Seconds.
    float raceTime = 30.f;
    LaneType laneType = LaneType::Oneway;

    static CustomRace stored();
    void store() const;

    /// The coins for winning it as a race.
    int prize(WeatherType light) const;
    /// What it multiplies the coins of a free ride by.
    float gainMultiplier(WeatherType light) const;
    /// The harder it is, the later the rivals stand in `racers`.
    RaceData record(WeatherType light, const std::vector<RacerData>& racers) const;
};

}  // namespace brakmoor
