/*
 * Chooses a vehicle's target speed and carries out its lane changes. checkFrontCar begins with the
 * top speed, lets follow() lower it for the vehicle ahead, and lets pursue() overrule that for
 * police in front of the bike. A lane change begun on the way is stored, and steer() reads it for
 * each frame's x until it is over or turns back. Time spent without finding a better lane is
 * counted and makes an action vehicle count as boxed in.
 */
#include "race/traffic/AIDriver.h"

#include "race/traffic/AIController.h"
#include "race/traffic/Lanes.h"

namespace brakmoor {
namespace {

constexpr float kLowestSpeed = 15.f;
// Seconds.
constexpr float kBoxedInAfter = 2.f;
constexpr float kTryAgainAfter = 4.f;
constexpr float kLongestLanePause = 10.f;
constexpr float kTurnBackDuration = 1.f;
// Metres.
constexpr float kBumperGap = 3.f;
constexpr float kCutInLead = 10.f;
constexpr float kEscortLead = 40.f;

}  // namespace

void AIDriver::enterLane(int lane) {
    targetLaneIndex_ = lane;
    // A vehicle from the pool must not continue the lane change of its last placement.
    laneChange_.reset();
    laneChangeTryTime_ = 0.f;
}

bool AIDriver::isBoxedIn() const {
    // The count returns to 0 after 4 seconds, so this holds from the second to the fourth second
    // of each vain search.
    return car_.actionMode && laneChangeTryTime_ >= kBoxedInAfter;
}

void AIDriver::drawWillingness() {
    // Drawing once a second keeps the odds independent of the frame rate. Mobility 0.75 gives
    // about 75% for the first result and 50% for the second, which needs more than 0.5 to succeed
    // at all.
    if (frameTime().now - lastMobilityCalculation_ <= 1.f) return;
    lastMobilityCalculation_ = frameTime().now;
    mobilityResult1_ = car_.trafficMobility > rng().range(0.01f, 1.f);
    mobilityResult2_ = car_.trafficMobility > rng().range(0.5f, 1.f);
}

void AIDriver::checkFrontCar(const Road& road) {
    drawWillingness();
    car_.emergencyBrake = false;
    if (isBoxedIn()) {
        handleLaneChange(road);
    } else {
        car_.targetSpeed = car_.topSpeed;
    }
    if (const auto ahead = road.getNextCar(car_.asRoadUser())) follow(*ahead, road);
    if (car_.actionMode && car_.type == AIType::POLICE && car_.isPlayerFront) pursue(road);
    // Slow oncoming traffic may have a top speed below the lowest.
    car_.targetSpeed =
        car_.targetSpeed < kLowestSpeed ? kLowestSpeed : std::min(car_.targetSpeed, car_.topSpeed);
}

void AIDriver::brakeHard(float targetSpeed) {
    car_.targetSpeed = targetSpeed;
    car_.emergencyBrake = true;
}

void AIDriver::follow(const RoadUser& ahead, const Road& road) {
    const bool action = car_.actionMode;
    const float speed = car_.speed;
    // At 150 km/h pace is 1: traffic reacts within 70 m, action vehicles within 105 m.
    const float pace = std::clamp(speed / 150.f, 0.5f, 2.f);
    const float gap = car_.isSameDirection ? ahead.back() - car_.frontZ() : car_.backZ() - ahead.back();
    if (gap >= (50.f * pace + 20.f) * (action ? 1.5f : 1.f)) return;

    const float closing = std::clamp(speed - ahead.speed, 1.f, 200.f);
    // At 150 km/h behind a vehicle doing 140, traffic gets 20 + 10 = 30 m and an action vehicle
    // (10 + 10) * 0.2 = 4 m, so the latter brakes much later.
    const float zone = action ? (10.f * pace + closing) * 0.2f : 20.f * pace + closing;
    const auto overtakes = [&](bool willing) {
        // handleLaneChange comes last because it has effects: it may begin a change or add to the
        // vain search time.
        return (action || willing || ahead.isPolice) && ahead.speed < car_.topSpeed && handleLaneChange(road);
    };

    if (gap <= 0.f) {
        if (gap > -100.f && ahead.speed <= speed) brakeHard(car_.speed = 0.5f * ahead.speed);
    } else if (gap < kBumperGap) {
        if (ahead.speed <= speed && handleLaneChange(road)) brakeHard(car_.speed = 0.8f * ahead.speed);
    } else if (gap < zone) {
        if (overtakes(mobilityResult2_)) {
            car_.targetSpeed = car_.topSpeed;
        } else if (0.9f * ahead.speed <= speed) {
            brakeHard(0.9f * ahead.speed);
        }
    } else if (gap > zone + kBumperGap) {
        if (action) overtakes(true);
    } else if (overtakes(mobilityResult1_)) {
        car_.targetSpeed = car_.topSpeed;
    } else {
        // In the 3 m band just beyond the zone, a vehicle that cannot overtake matches the speed
        // ahead; a boxed-in one drops back to look for a gap.
        car_.targetSpeed = isBoxedIn() ? 0.8f * speed : ahead.speed;
    }
}

void AIDriver::pursue(const Road& road) {
    const RoadUser& bike = road.bike;
    if (car_.currentLaneIndex == bike.lane) {
        // With the bike at 200 km/h, police in its lane aim for 120. In another lane they aim for
        // 100 as a change begins, otherwise for 200, or for 160 once 40 m ahead.
        car_.targetSpeed = 0.6f * bike.speed;
    } else if (car_.distanceToPlayer > kCutInLead) {
        const float escort = car_.z() < bike.z + kEscortLead ? 1.f : 0.8f;
        car_.targetSpeed = (forceLaneChange(bike.lane, road) ? 0.5f : escort) * bike.speed;
    }
}

bool AIDriver::handleLaneChange(const Road& road) {
    if (laneChange_) return true;
    if (!car_.isSameDirection) return false;
    const int best = road.findBestLaneForSpeed(car_.asRoadUser());
    if (best != targetLaneIndex_) {
        // A better lane ends the vain search, even if changeLane then refuses because of its
        // pause.
        laneChangeTryTime_ = 0.f;
        return changeLane(best);
    }
    laneChangeTryTime_ += frameTime().delta;
    if (laneChangeTryTime_ > kTryAgainAfter) laneChangeTryTime_ = 0.f;
    return false;
}

bool AIDriver::forceLaneChange(int towards, const Road& road) {
    if (laneChange_ || !car_.isSameDirection) return false;
    // One lane at a time. The caller has ruled out equal lanes, which would count as a move down.
    const int lane = car_.currentLaneIndex + (towards > car_.currentLaneIndex ? 1 : -1);
    return road.getAICarInArea(lane, car_.asRoadUser()) && changeLane(lane);
}

bool AIDriver::changeLane(int lane) {
    const float now = frameTime().now;
    // Mobility 0.5 makes ordinary traffic wait more than 5 seconds between changes; action
    // vehicles do not wait.
    if (!car_.actionMode && now - lastLaneChangeTime_ <= (1.f - car_.trafficMobility) * kLongestLanePause)
        return false;

    const float pace = car_.speed / car_.trafficSpeed;
    const auto lanes = static_cast<float>(std::abs(car_.currentLaneIndex - lane));
    // Pace 300 gives 2 seconds, however many lanes are crossed. In action mode the time grows with
    // the lanes: at pace 200, police take 2 seconds for each and rivals 1.
    float duration = std::clamp(3.f - pace / 300.f, 1.5f, 3.f);
    if (car_.actionMode) {
        const bool police = car_.type == AIType::POLICE;
        duration =
            (police ? std::clamp(pace / 100.f, 1.5f, 3.f) : std::clamp(pace / 100.f, 0.5f, 1.f)) * lanes;
    }
    lastLaneChangeTime_ = now;
    targetLaneIndex_ = lane;
    laneChange_ = LaneChange{car_.x(), car_.placeInLane(lane, 0.2f), now, duration};
    return true;
}

float AIDriver::steer(const Road& road) {
    if (!laneChange_) return car_.x();
    const float now = frameTime().now;
    // Read before the change is cleared or replaced, so that the last position is still returned
    // and a turn back starts where the vehicle is now.
    const float x = laneChange_->positionAt(now);
    if (laneChange_->isOverAt(now)) {
        laneChange_.reset();
    } else if (car_.currentLaneIndex != targetLaneIndex_ &&
               !road.checkLaneAvailable(targetLaneIndex_, car_.asRoadUser())) {
        targetLaneIndex_ = car_.currentLaneIndex;
        laneChange_ = LaneChange{x, car_.placeInLane(targetLaneIndex_, 0.4f), now, kTurnBackDuration};
    }
    return x;
}

}  // namespace brakmoor
