// Moves, turns or scales an object to a goal over some time. A new tween replaces one of the same property.
#pragma once

#include "platform/animation/Easing.h"
#include "platform/animation/Stopwatch.h"
#include "platform/scene/Object.h"

namespace brakmoor {

struct Timing {
    float duration = 1.f;
    Ease ease = Ease::OutQuad;
    TimeBase base = TimeBase::Game;
};

void tweenLocalPosition(Object& object, Vec3 goal, Timing timing);
/// Turns the short way round.
void tweenLocalEuler(Object& object, Vec3 goal, Timing timing);
void tweenScale(Object& object, Vec3 goal, Timing timing);

}  // namespace brakmoor
