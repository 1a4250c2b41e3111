/*
 * Steps a vehicle's speed toward its target, through gears where asked, and computes the place and
 * lean of a sideways move from the clock alone.
 */
#include "race/traffic/VehicleMotion.h"

#include "platform/base/Math.h"

namespace brakmoor {
namespace {

constexpr float kTopGear = 5.f;
constexpr float kArrivalTolerance = 0.01f;

}  // namespace

void VehicleSpeed::approachTargetSpeed(float step, bool geared) {
    const bool accelerating = targetSpeed > speed;
    if (geared && accelerating) {
        if (engineRPM < 1.f) {
            engineRPM += step / currentGear;
        } else if (currentGear < kTopGear) {
            // Going from gear 1 to 2 drops the revs from 1 to 0.2, and with them the gain, to a
            // fifth of accelerationSpeed.
            engineRPM = ++currentGear / 10.f;
        }
    } else if (geared && targetSpeed < speed) {
        if (engineRPM > currentGear / 10.f) {
            engineRPM -= step / currentGear;
        } else if (currentGear > 1.f) {
            engineRPM = --currentGear / 10.f;
        }
    }
    const float gain = accelerationSpeed * (geared ? engineRPM : 1.f);
    const float loss = brakeSpeed * (emergencyBrake ? 200.f : 100.f);
    speed = moveTowards(speed, targetSpeed, step * (accelerating ? gain : loss));
}

float LaneChange::progressAt(float now) const {
    // Without a duration the move counts as finished, which also avoids dividing by zero.
    return duration > 0.f ? 2.f * clamp01((now - beginTime) / duration) : 2.f;
}

float LaneChange::positionAt(float now) const {
    const float progress = progressAt(now);
    const float left = 2.f - progress;
    // Two parabolas that meet at 0.5 halfway, so the sideways speed rises and then falls without a
    // jump.
    const float along = progress < 1.f ? progress * progress / 2.f : 1.f - left * left / 2.f;
    return previousLanePosition + (nextLanePosition - previousLanePosition) * along;
}

float LaneChange::leanAt(float now) const {
    if (duration <= 0.f) return 0.f;
    const float progress = progressAt(now);
    const float lean = progress < 1.f ? 1.f - progress * progress : (progress - 1.f) * (progress - 3.f);
    return (nextLanePosition > previousLanePosition ? lean : -lean) / duration;
}

bool LaneChange::isOverAt(float now) const {
    // The eased end brings this on early: for a move of 2 units, from about 95% of the duration.
    return std::abs(positionAt(now) - nextLanePosition) < kArrivalTolerance;
}

}  // namespace brakmoor
