// A bike's speed, gears and engine speed: plain numbers that know nothing of the scene.
#pragma once

#include <string>
#include <vector>

namespace brakmoor {

struct CarData;

/// A bike's upgraded statistics, read once for a race. Speeds are km/h, rates km/h per second.
struct CachedCarData {
    float upgradedMaxSpeed = 0.f;
    float upgradedBraking = 0.f;
    float upgradedHandling = 0.f;
    float upgradedAcceleration = 0.f;
    int maxEngineGear = 1;

    static CachedCarData of(const CarData& record);
};

struct Drivetrain {
    static constexpr float maxRPM = 3000.f;
    /// Metres per second for each km/h.
    static constexpr float speedFactor = 0.5f;

    CachedCarData cachedCarData;
    /// Gear g spans the entries g and g + 1.
    std::vector<float> speedAtGears;
    /// The lowest speed that brake and drag leave.
    float baseSpeed = 20.f;
    /// Negative while the bike is thrown back.
    float currentSpeed = 0.f;
    float currentRPM = 0.f;
    int currentGear = 1;
    /// The smoothed change of speed, from -1 to 1.
    float acceleration = 0.f;

    /// Online, all bikes roll off at the same speed; otherwise at the bottom of their first gear.
    void prepareDrivetrain(const CachedCarData& statistics, bool online);

    /// A bike that is `heldBack` by a vehicle may brake below the base speed.
    void brake(float step, bool heldBack);
    /// Steering this hard in a high gear costs half the gain.
    bool isTurning(float steering) const;
    void throttle(float step, bool turning, bool nitro);
    void drag(float step);
    /// Works out the engine speed and changes gear. True when the exhaust backfires.
    bool shift();
    void measureAcceleration(float speedBefore, float step);

private:
    float rpmForSpeed() const;
};

}  // namespace brakmoor
