// The decisions of a vehicle's driver: how fast to go behind whoever is ahead, and when to change lanes.
#pragma once

#include <optional>

#include "race/traffic/Road.h"
#include "race/traffic/VehicleMotion.h"

namespace brakmoor {

class AIController;

class AIDriver {
public:
    explicit AIDriver(AIController& vehicle) : car_(vehicle) {}

    /// For a vehicle that has just been put on the road.
    void enterLane(int lane);
    /// Sets the vehicle's target speed, and may begin a lane change.
    void checkFrontCar(const Road& road);
    /// The vehicle's x for this frame. A change into a lane that has been taken meanwhile turns back.
    float steer(const Road& road);
    /// The one under way, if any.
    const std::optional<LaneChange>& laneChange() const { return laneChange_; }

private:
    void drawWillingness();
    void follow(const RoadUser& ahead, const Road& road);
    void pursue(const Road& road);
    void brakeHard(float targetSpeed);
    bool isBoxedIn() const;

    // Each says whether a lane change is under way afterwards.
    bool handleLaneChange(const Road& road);
    bool forceLaneChange(int towards, const Road& road);
    bool changeLane(int lane);

    AIController& car_;
    std::optional<LaneChange> laneChange_;
    int targetLaneIndex_ = 0;
    float lastLaneChangeTime_ = 0.f;
    /// Seconds spent looking for a better lane in vain.
    float laneChangeTryTime_ = 0.f;
    /// Willing to change lanes: while following, and when it is close.
    bool mobilityResult1_ = false;
    bool mobilityResult2_ = false;
    float lastMobilityCalculation_ = 0.f;
};

}  // namespace brakmoor
