/*
 * Swings the rectangle's entrance between rest and peak along a cosine of real time, and turns the
 * object if it has a spin.
 */
#include "platform/ui/effects/Pulse.h"

#include "platform/Process.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {

void Pulse::bind(Bindings& scene) {
    scene.value("pulseOffset", peak_.offset);
    scene.value("pulseScale", peak_.scale);
    scene.value("pulseOpacity", peak_.opacity);
    scene.value("pulseLight", peak_.light);
    scene.value("pulseTime", period_);
    scene.value("spin", spin_);
}

void Pulse::update() {
    const float now = frameTime().realNow;
    // Starts at 0 and is 1 at half a period: at 0.6 seconds for a period of 1.2.
    const float swing = 0.5f - 0.5f * std::cos(2 * kPi * now / period_);
    rectTransform().entrance = {peak_.offset * swing, lerp(1.f, peak_.scale, swing),
                                lerp(1.f, peak_.opacity, swing), peak_.light * swing};
    if (spin_ != 0.f) object().setLocalEuler({0.f, 0.f, wrap(spin_ * now, 360.f)});
}

}  // namespace brakmoor
