/*
 * Answers placement and driving questions from one snapshot of the road. Each method scans the
 * vehicles and, where it matters, the bike, and changes nothing in the snapshot. The answers are
 * therefore only as fresh as the lists the caller filled in. Only the check for new vehicles draws
 * random numbers.
 */
#include "race/traffic/Road.h"

#include <algorithm>
#include <limits>

#include "platform/base/Random.h"
#include "race/traffic/Lanes.h"

namespace brakmoor {
namespace {

// Metres.
constexpr float kSideClearance = 1.f;
constexpr float kFreeRoad = 100.f;
constexpr float kLongestRoom = 200.f;
constexpr float kNothingAhead = std::numeric_limits<float>::max();
/// The share by which a gap may be longer or shorter than asked.
constexpr float kGapVariation = 0.3f;

/// The nearest in a lane that is not wholly behind.
struct FrontCarData {
    float frontPosZ = kNothingAhead;
    float backPosZ = kNothingAhead;
};

}  // namespace

std::optional<RoadUser> Road::getNextCar(const RoadUser& self) const {
    const RoadUser* nearest = nullptr;
    float nearestDistance = kNothingAhead;
    const auto consider = [&](const RoadUser& other) {
        // Distance counts along the asker's own direction, so for an oncoming vehicle "ahead"
        // means a smaller z. Anything level with it or behind gives zero or less and is dropped.
        const float distance = self.isSameDirection ? other.z - self.z : self.z - other.z;
        if (other.lane != self.lane || distance <= 0.f || distance >= nearestDistance) return;
        nearest = &other;
        nearestDistance = distance;
    };
    std::ranges::for_each(vehicles, consider);
    if (self.isSameDirection) consider(bike);
    return nearest ? std::optional(*nearest) : std::nullopt;
}

bool Road::checkLaneAvailable(int lane, const RoadUser& self) const {
    const auto blocks = [&](const RoadUser& other) {
        return other.lane == lane && other.meets(self.back() - kSideClearance, self.front() + kSideClearance);
    };
    return !blocks(bike) && std::ranges::none_of(vehicles, blocks);
}

bool Road::getAICarInArea(int lane, const RoadUser& self) const {
    const auto blocks = [&](const RoadUser& other) {
        // The difference in km/h is used as metres of extra room. With self at 80 and the other at
        // 120, 40 m are added behind and none ahead.
        const float roomBehind = std::clamp(other.speed - self.speed, 0.f, kLongestRoom);
        const float roomAhead = std::clamp(self.speed - other.speed, 0.f, kLongestRoom);
        return other.lane == lane && other.meets(self.back() - kSideClearance - roomBehind,
                                                 self.front() + kSideClearance + roomAhead);
    };
    return (self.isPolice || !blocks(bike)) && std::ranges::none_of(vehicles, blocks);
}

int Road::findBestLaneForSpeed(const RoadUser& self) const {
    std::array<FrontCarData, kLaneCount> nextCarDistance;
    const auto enter = [&](const RoadUser& other) {
        // Lanes index this array directly, so each must be from 0 to 3. A lane with nobody
        // alongside or ahead keeps the huge default and counts as entirely free.
        FrontCarData& entry = nextCarDistance[other.lane];
        if (other.front() > self.back() && other.front() < entry.frontPosZ)
            entry = {other.front(), other.back()};
    };
    std::ranges::for_each(vehicles, enter);
    enter(bike);
    const auto freeUpTo = [&](int lane) { return nextCarDistance[lane].backPosZ; };
    if (freeUpTo(self.lane) - self.front() > kFreeRoad) return self.lane;

    int best = self.lane;
    float farthest = 0.f;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        // The comparison is strict, so of two equally free lanes the leftmost wins.
        if (freeUpTo(lane) <= farthest) continue;
        best = lane;
        farthest = freeUpTo(lane);
    }
    const int lanesAway = std::abs(best - self.lane);
    if (lanesAway <= 1) return best;

    const int direction = best > self.lane ? 1 : -1;
    const int neighbour = self.lane + direction;
    // Crossing several lanes takes road. At 100 km/h and two lanes away, the lane between must be
    // free for 20 * 2 = 40 m beyond the own front.
    const float needed =
        self.front() + std::clamp(self.speed / 5.f, 1.f, 20.f) * static_cast<float>(lanesAway);
    if (freeUpTo(neighbour) < needed) return self.lane;
    if (freeUpTo(neighbour + direction) >= needed) return best;
    return freeUpTo(self.lane) > freeUpTo(neighbour) ? neighbour : self.lane;
}

bool Road::isPositionSuitable(const RoadUser& candidate, float gap, Random& random) const {
    const float variation = kGapVariation * gap;
    // For a gap of 200 m this draws 140 to 260 m, and 70 to 130 m for the neighbouring lanes.
    const float ownGap = random.range(gap - variation, gap + variation);
    const float neighbourGap = random.range((gap - variation) * 0.5f, (gap + variation) * 0.5f);
    const auto isTaken = [&](int lane, float margin) {
        return std::ranges::any_of(vehicles, [&](const RoadUser& other) {
            return other.lane == lane && candidate.meets(other.back() - margin, other.front() + margin);
        });
    };
    if (isTaken(candidate.lane, ownGap)) return false;
    // Beside an outer lane one of the two lanes does not exist and holds no vehicle, so only the
    // middle lanes can form a wall.
    const bool makesAWall =
        isTaken(candidate.lane - 1, neighbourGap) && isTaken(candidate.lane + 1, neighbourGap);
    return !makesAWall || random.value() <= 0.5f;
}

}  // namespace brakmoor
