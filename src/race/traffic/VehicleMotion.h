// How a vehicle's speed and its place across the road follow what its driver has decided.
#pragma once

namespace brakmoor {

/// km/h, and km/h per second.
struct VehicleSpeed {
    /// Metres per second for each km/h; less than the bike's, which makes the bike feel fast.
    static constexpr float speedFactor = 0.4f;

    float speed = 0.f;
    float targetSpeed = 0.f;
    float topSpeed = 0.f;
    float accelerationSpeed = 0.f;
    /// In hundreds.
    float brakeSpeed = 0.f;
    bool emergencyBrake = false;
    float currentGear = 1.f;
    /// From 0.1 to 1.
    float engineRPM = 0.1f;

    /// Rivals and police (`geared`) pull through five gears.
    void approachTargetSpeed(float step, bool geared);
    /// Degrees by which the nose rises.
    float accelerationAngle() const { return targetSpeed > speed + 2.f ? 2.f * engineRPM : 0.f; }
};

/// An eased move sideways. Times are on the game clock.
struct LaneChange {
    float previousLanePosition = 0.f;
    float nextLanePosition = 0.f;
    float beginTime = 0.f;
    float duration = 0.f;

    bool goesLeft() const { return nextLanePosition < previousLanePosition; }
    float positionAt(float now) const;
    /// Into the move at first and out of it at the end; larger for a quick one.
    float leanAt(float now) const;
    bool isOverAt(float now) const;

private:
    /// From 0 to 2.
    float progressAt(float now) const;
};

}  // namespace brakmoor
