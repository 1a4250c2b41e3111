// A bike. In a race the player's is ridden by the controls; an opponent's is moved by its recording.
// There is no physics: x runs across the road, z along it, and y stays 0.
#pragma once

#include "core/catalogue/CarData.h"
#include "core/util/Units.h"
#include "race/Blinker.h"
#include "race/bike/BikeBody.h"
#include "race/bike/Drivetrain.h"
#include "race/bike/FrontLift.h"

namespace brakmoor {

class BikeContacts;

enum class CarStatus {
    /// Just set back on the road; vehicles cannot hit it.
    BLINKING,
    CRASHED,
    /// Held back by a gentle contact.
    SMALL_HIT,
    NORMAL,
};

enum class CarType { PLAYER, OPPONENT };

class CarController : public Component, public Drivetrain, public FrontLift, public BikeBody {
public:
    /// Half the width of the road that can be ridden, in metres.
    static constexpr float roadWidth = 6.f;

    std::string model;
    CarType carType = CarType::PLAYER;
    CarStatus carStatus = CarStatus::NORMAL;
    /// Prepared for a race.
    bool inGame = false;
    /// One free respawn is left.
    bool hasExtraLife = true;
    float halfWidth = 0.f;
    float halfLength = 0.f;
    /// The steering used this frame, from -1 to 1.
    float steeringAngle = 0.f;
    /// The handling in force; 0 while a vehicle is in the way.
    float currentStrafeSpeed = 0.f;
    int currentLaneIndex = 0;
    /// Metres of the rounds of the road that lie behind.
    float totalDistance = 0.f;
    /// Seconds of unbroken throttle: now, and the longest in this scene.
    float totalGasDuration = 0.f;
    float maxGasDuration = 0.f;

    const CarData& carData() const { return *carData_; }
    /// Only the player's bike in a race has them.
    BikeContacts& contacts() const { return *contacts_; }
    Vec3 getPosition() const { return object().localPosition(); }
    float metresRidden() const { return totalDistance + getPosition().z; }
    /// Kilometres.
    float getDistance() const { return kilometresOf(metresRidden()); }
    /// How far from the middle of the road the bike can go.
    float availableRoadWidth() const { return roadWidth - halfWidth; }
    /// Metres per second sideways at full lock.
    float strafeRate() const;

    void prepareForGame();
    void realignPosition(bool resetZ);
    /// Sets the bike back on the road after a crash.
    void realignCar();
    /// For a new run.
    void resetCar();
    void stopCar();
    void makeInvulnerable();
    void turnStopsOn() { showStops(true); }
    void turnStopsOff() { showStops(false); }

    /// False while the race stands still or is left.
    static bool bikesMove();
    // The steps that a replayed bike shares with the player's.
    void leanAndPitch(float step);
    /// Turns the bike into the direction it moves in, and its wheels by its speed.
    void moveTo(Vec3 position, float step);
    void slide(float deceleration, float step);
    void blink(float step);

private:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void update() override;

    void ride(float step);
    /// Returns whether the bike is turning under throttle.
    bool followControls(float step);
    void wrapRoad();
    void scoreFrame(float step) const;
    void backToStartLane(bool resetZ);
    void makeVulnerable();
    void stopBlinking();
    void showStops(bool shown);
    void qualityChanged(int level);

    const CarData* carData_ = nullptr;
    Handle<BikeContacts> contacts_;
    int startLaneIndex_ = 2;
    Blinker blinker_;
};

}  // namespace brakmoor
