/*
 * Keeps a bike's speed and derives its gear and engine speed from it. prepareDrivetrain has to
 * come first, because it fills the gear table that shift and rpmForSpeed index. Throttle, brake
 * and drag then change currentSpeed, and shift reads the speed they leave.
 */
#include "race/bike/Drivetrain.h"

#include "core/catalogue/CarData.h"

namespace brakmoor {
namespace {

// Speeds in km/h.
constexpr float kSingleGearBaseSpeed = 20.f;
constexpr float kSingleGearReserve = 20.f;
constexpr float kNitroExtraSpeed = 50.f;
constexpr float kDownShiftMargin = 20.f;
constexpr float kDragPerSecond = 5.f;
/// The seconds in which a single-gear bike closes most of the gap to its top speed.
constexpr float kSingleGearLag = 3.5f;
constexpr float kNitroBoost = 4.f;
constexpr int kLowestTurningGear = 3;
constexpr float kTurningSteering = 0.3f;

}  // namespace

CachedCarData CachedCarData::of(const CarData& record) {
    return {record.upgradedMaxSpeed(), record.upgradedBraking(), record.upgradedHandling(),
            record.upgradedAcceleration(), record.maxEngineGear};
}

void Drivetrain::prepareDrivetrain(const CachedCarData& statistics, bool online) {
    cachedCarData = statistics;
    const int gears = statistics.maxEngineGear;
    speedAtGears = {0.f, kSingleGearBaseSpeed, statistics.upgradedMaxSpeed};
    // Two entries more than there are gears, so that currentGear + 1 exists in top gear too. With
    // 5 gears and a top speed of 180, the steps are 30 apart: first gear spans 30 to 60, fifth 150
    // to 180.
    if (gears > 1) {
        speedAtGears.resize(gears + 2);
        for (int entry = 0; entry <= gears + 1; ++entry) {
            speedAtGears[entry] =
                statistics.upgradedMaxSpeed / static_cast<float>(gears + 1) * static_cast<float>(entry);
        }
    }
    if (!online) baseSpeed = speedAtGears[1];
    currentSpeed = baseSpeed;
}

void Drivetrain::brake(float step, bool heldBack) {
    currentSpeed -= cachedCarData.upgradedBraking * step;
    if (!heldBack) currentSpeed = std::max(currentSpeed, baseSpeed);
}

bool Drivetrain::isTurning(float steering) const {
    return currentGear >= kLowestTurningGear && std::abs(steering) > kTurningSteering;
}

void Drivetrain::throttle(float step, bool turning, bool nitro) {
    const float topSpeed = cachedCarData.upgradedMaxSpeed;
    const float before = currentSpeed;
    // Integer division makes the divisors 1, 3, 4, 6 and 7 for gears 1 to 5, so the pull weakens
    // as the gears rise.
    const int gearDivisor = currentGear + currentGear / 2;
    float gain = cachedCarData.upgradedAcceleration / static_cast<float>(gearDivisor);
    // The reserve keeps some gain at the very top, 20 / 3.5 or about 5.7 km/h per second, so the
    // bike reaches its top speed instead of creeping towards it.
    if (cachedCarData.maxEngineGear == 1)
        gain = (topSpeed - currentSpeed + kSingleGearReserve) / kSingleGearLag;
    if (turning) gain *= 0.5f;
    currentSpeed += (nitro ? kNitroBoost : 1.f) * step * gain;

    if (nitro) {
        currentSpeed = std::min(currentSpeed, topSpeed + kNitroExtraSpeed);
    } else {
        // Speed left over from nitro is held here rather than cut to the top speed at once;
        // throttle just adds nothing to it.
        currentSpeed = before > topSpeed ? before : std::min(currentSpeed, topSpeed);
    }
}

void Drivetrain::drag(float step) {
    if (currentSpeed > baseSpeed) currentSpeed -= kDragPerSecond * step;
}

float Drivetrain::rpmForSpeed() const {
    const float lowest = speedAtGears[currentGear];
    const float throughGear = (currentSpeed - lowest + 1.f) / (speedAtGears[currentGear + 1] - lowest);
    const float lowestRPM = currentGear == 1 ? 500.f : 2000.f;
    return throughGear * (maxRPM - lowestRPM) + lowestRPM;
}

bool Drivetrain::shift() {
    // Taken before the gear changes, so the frame of an upshift still shows the high revs of the
    // old gear.
    currentRPM = rpmForSpeed();
    const bool up = currentSpeed > speedAtGears[currentGear + 1];
    if (up) currentGear = std::min(currentGear + 1, cachedCarData.maxEngineGear);
    // The margin stops the gears from flickering: a gear entered above 60 is left again below 40.
    const bool down = currentSpeed < speedAtGears[currentGear] - kDownShiftMargin;
    if (down) currentGear = std::max(currentGear - 1, 1);
    return up || down;
}

void Drivetrain::measureAcceleration(float speedBefore, float step) {
    // A step of zero would divide by zero below. A gain of 30 km/h per second counts as 0.3.
    if (step <= 0.f) return;
    acceleration =
        lerp(acceleration, std::clamp((currentSpeed - speedBefore) / (step * 100.f), -1.f, 1.f), step * 5.f);
}

}  // namespace brakmoor
