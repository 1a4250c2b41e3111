// One installation of the game with the autopilot in the saddle. It starts runs as the menus would and rides
// them to their results.
#pragma once

#include "app/Game.h"
#include "autopilot/Autopilot.h"
#include "platform/base/Files.h"

namespace brakmoor {

/// Turns every second chance down. Throws when the engine logs an error.
class Rider {
public:
    Rider(std::int32_t seed, float skill);

    /// Each says whether it was won.
    bool rideRace(int mapId, int raceId);
    bool rideCurrentMission();
    /// A few minutes on the open road, for the coins.
    void rideForCoins();

    /// The level that the menus ask for before that map opens.
    int unlockLevel(int mapId);
    /// Game time ridden so far.
    float minutes() const { return frameTime().now / 60.f; }

private:
    void step();
    void enter(const std::string& scene);
    void rideToResults(RidingStyle style, float secondsUntilCrash = INFINITY);

    TemporaryFolder folder_;
    Game game_;
    float skill_;
};

}  // namespace brakmoor
