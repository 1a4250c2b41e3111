// How much traffic and police a run has, how fast and how restless; at its start and as it goes on.
#pragma once

#include "core/racing/RaceCatalogue.h"

namespace brakmoor {

/// A race on a map gets easier from the second loss on, by half at the most.
RaceData relievedRace(RaceData race, int losses);

/// Whether police cars of that class are sent at that pressure.
bool policeLevelFits(int level, float policeDifficulty);

struct TrafficPlan {
    /// The usual gap between two vehicles of a lane, in metres; 0 is an empty road.
    float currentSpawnDistance = 0.f;
    /// A factor on each vehicle's own speeds.
    float trafficSpeed = 1.f;
    /// The willingness to change lanes, from 0 to 1.
    float trafficMobility = 0.5f;
    int maxSportAICount = 0;
    /// The rivals' skill, from 0 to 1.
    float raceDifficulty = 0.f;
    /// From 0 to 1.
    float policeDifficulty = 0.f;
    int maxPoliceCount = 0;
    /// Traffic thickens and sport cars multiply as the run goes on.
    bool trafficGrows = false;
    bool policeGrows = false;
    /// Police cars that are left behind count as eliminated.
    bool countsEliminations = false;

    /// For the run that begins. The sport cars, and the police of a mission, go on from the last run's.
    void prepare(float bikeTopSpeed);

    void thickenTraffic();
    void addSportCar();
    void raisePolicePressure();
    /// Seconds between two police cars.
    float policeInterval() const { return (1.f - policeDifficulty) * 5.f; }
};

}  // namespace brakmoor
