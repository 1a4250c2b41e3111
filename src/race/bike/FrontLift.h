// How far a bike's front is raised: by a wheelie, or a little by hard acceleration.
#pragma once

#include "platform/base/Curve.h"

namespace brakmoor {

struct FrontLift {
    /// The pitch over the progress of a lift, on the way up and on the way down.
    Curve frontLiftCurve{{{0.f, 0.f}, {0.35f, 0.72f}, {0.7f, 1.f}, {1.f, 0.95f}}};
    Curve frontLiftDownCurve{{{0.f, 0.f}, {0.3f, 0.42f}, {1.f, 0.95f}}};

    bool frontLifting = false;
    bool frontLiftDowning = false;
    /// Fully up and held there.
    bool frontLifted = false;
    /// The progress of the lift, from 0 to 1.
    float frontLiftDuration = 0.f;
    /// The pitch; 1 is a full wheelie.
    float frontLiftAngle = 0.f;

    void frontLift() { setLiftMotion(true, false); }
    void frontLiftDown() { setLiftMotion(false, true); }
    void cancelFrontLift() { setLiftMotion(false, false); }
    void advancePitch(float acceleration, float step);
    /// The share of the steering that is left while the front wheel is off the road.
    float steeringGrip() const;

private:
    void setLiftMotion(bool rising, bool falling);
};

}  // namespace brakmoor
