/*
 * Turns a wheelie's progress, or hard acceleration when there is none, into a pitch. The three
 * flags set by setLiftMotion choose which branch of advancePitch runs; with all of them off, the
 * pitch follows the acceleration.
 */
#include "race/bike/FrontLift.h"

namespace brakmoor {
namespace {

constexpr float kFallRate = 1.3f;
/// Acceleration below this does not pitch the bike.
constexpr float kPitchThreshold = 0.3f;
constexpr float kDipShare = 0.2f;
constexpr float kGripLostAtFullLift = 0.75f;

// Subtracting the threshold avoids a jump where pitching begins: 0.8 gives 0.5, while -0.8 gives a
// dip of just -0.1.
float pitchFor(float acceleration) {
    if (acceleration > kPitchThreshold) return acceleration - kPitchThreshold;
    return acceleration < -kPitchThreshold ? (acceleration + kPitchThreshold) * kDipShare : 0.f;
}

}  // namespace

void FrontLift::setLiftMotion(bool rising, bool falling) {
    frontLifting = rising;
    frontLiftDowning = falling;
    frontLifted = false;
}

void FrontLift::advancePitch(float acceleration, float step) {
    if (frontLifting) {
        frontLiftDuration = std::min(frontLiftDuration + step, 1.f);
        frontLiftAngle = frontLiftCurve(frontLiftDuration);
        frontLifted = frontLiftDuration >= 1.f;
        frontLifting = !frontLifted;
    } else if (frontLiftDowning) {
        // Progress runs backwards from wherever the lift had got to, so a wheelie broken off
        // halfway comes down from halfway.
        frontLiftDuration = std::max(frontLiftDuration - kFallRate * step, 0.f);
        frontLiftAngle = frontLiftDownCurve(frontLiftDuration);
        frontLiftDowning = frontLiftDuration > 0.f;
    } else if (!frontLifted) {
        frontLiftAngle = lerp(frontLiftAngle, pitchFor(acceleration), step * 10.f);
    }
}

// The flags are tested because a cancelled lift leaves its progress behind. Halfway up, 0.625 of
// the steering remains.
float FrontLift::steeringGrip() const {
    return frontLifting || frontLifted || frontLiftDowning ? 1.f - kGripLostAtFullLift * frontLiftDuration
                                                           : 1.f;
}

}  // namespace brakmoor
