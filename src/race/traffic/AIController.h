// One vehicle other than the bikes of the players: traffic, a police car or a rival rider.
#pragma once

#include "core/util/Units.h"
#include "race/Blinker.h"
#include "race/director/RunState.h"
#include "race/traffic/AIDriver.h"
#include "race/traffic/VehicleLooks.h"
#include "widgets/sound/AudioPool.h"

namespace brakmoor {

class TrafficController;

/// LONG is a bus or a truck.
enum class AIType { NORMAL, SPORT, LONG, POLICE, RACER };

class AIController : public Component, public VehicleSpeed {
public:
    // From the template. Metres and km/h.
    AIType type = AIType::NORMAL;
    AudioType hornType = AudioType::MEDIUM_HORN;
    /// 1 to 3: a police car's class; from 3 a vehicle does not keep to the middle of its lane.
    int level = 1;
    float minSpeed = 0.f;
    float maxSpeed = 0.f;
    /// Degrees of roll in a quick lane change.
    float skidAngle = 0.f;
    float accelerationRate = 0.5f;
    float brakeRate = 1.f;
    float halfLength = 0.f;
    float halfWidth = 0.f;

    // Given when it is placed.
    float trafficSpeed = 1.f;
    float trafficMobility = 0.5f;
    /// A rival, or police in pursuit.
    bool actionMode = false;
    float actionDifficulty = 0.f;

    /// On the road and driving. The standings stop a rival by clearing it.
    bool isActive = false;
    bool isSameDirection = true;
    bool isColliderEnabled = true;
    /// Each placement gives one close pass at most.
    bool canGiveScore = true;
    int currentLaneIndex = 0;
    /// Metres lost to wraps of the road.
    float totalDistance = 0.f;
    /// From the bike's middle to this vehicle's front.
    float distanceToPlayer = 0.f;
    /// It is ahead of the bike.
    bool isPlayerFront = false;
    /// Its place in the seeded traffic of an online race.
    int multiplayerIndex = 0;

    float x() const { return object().localPosition().x; }
    float z() const { return object().localPosition().z; }
    float frontZ() const { return z() + halfLength; }
    float backZ() const { return z() - halfLength; }
    /// Kilometres.
    float getDistance() const { return kilometresOf(totalDistance + z()); }
    RoadUser asRoadUser() const {
        return {currentLaneIndex, z(), halfLength, speed, type == AIType::POLICE, isSameDirection};
    }
    /// The move into another lane that its signals show, if one is under way.
    const std::optional<LaneChange>& laneChange() const { return driver_.laneChange(); }
    /// The lane's middle, or for a vehicle of level 3 up to `wander` metres beside it.
    float placeInLane(int lane, float wander) const;

    void setup(TrafficController& manager);
    void enterRoad(int lane, float z, bool isSameDir);
    /// Back to the pool, out of sight.
    void resetAI();
    /// Whole again, with its lights off and a close pass to give.
    void repair();

    bool isCrashed() const { return isCrashed_; }
    /// Crashed, with its brake lights on.
    void knockOut();

private:
    void bind(Bindings& scene) override;
    void awake() override;
    void onEnable() override;
    void update() override;
    /// The contact test, once everything has moved.
    void lateUpdate() override;
    /// After the bike.
    int order() const override { return 5; }

    void setProperties();
    void showDrivingDetails(bool online);
    // Each returns false when this frame is over for the vehicle.
    bool decide(const Road& road);
    bool limp(bool online);
    void drive(const Road& road);
    void checkNearPass();
    void endContact();
    void applySettings();

    VehicleLooks looks_;
    AIDriver driver_{*this};
    Blinker blinker_;
    Handle<TrafficController> trafficController_;
    Handle<CarController> carController_;
    CollisionType lastCollision_ = CollisionType::NONE;
    bool isCrashed_ = false;
    bool detailed_ = true;
    float signalsBeginTime_ = 0.f;
};

}  // namespace brakmoor
