// Who is where on the road: the questions by which vehicles are placed and driven.
#pragma once

#include <optional>
#include <vector>

namespace brakmoor {

class Random;

/// A vehicle or the bike as the others see it. Metres and km/h.
struct RoadUser {
    int lane = 0;
    float z = 0.f;
    float halfLength = 0.f;
    float speed = 0.f;
    bool isPolice = false;
    bool isSameDirection = true;

    float front() const { return z + halfLength; }
    float back() const { return z - halfLength; }
    bool meets(float from, float to) const { return front() >= from && back() <= to; }
};

/// One look at the road, for one vehicle.
struct Road {
    /// All but the one that asks.
    std::vector<RoadUser> vehicles;
    RoadUser bike;

    /// The nearest ahead in the same lane, in the direction that `self` drives.
    std::optional<RoadUser> getNextCar(const RoadUser& self) const;
    /// Nobody in that lane is alongside.
    bool checkLaneAvailable(int lane, const RoadUser& self) const;
    /// There is also room for the differences in speed. The police do not mind the bike.
    bool getAICarInArea(int lane, const RoadUser& self) const;
    /// The lane in which `self` could keep its speed longest, as far as it can be reached.
    int findBestLaneForSpeed(const RoadUser& self) const;
    /// Keeps about `gap` metres between vehicles of a lane, and mostly avoids three abreast.
    bool isPositionSuitable(const RoadUser& candidate, float gap, Random& random) const;
};

}  // namespace brakmoor
