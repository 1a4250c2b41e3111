/*
 * Eases the rectangle's entrance from its starting look to rest on real time, fast at first and
 * slowing down as a cube.
 */
#include "platform/ui/effects/Appear.h"

#include "platform/Process.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {

void Appear::bind(Bindings& scene) {
    scene.value("appearFrom", from_.offset);
    scene.value("appearScale", from_.scale);
    scene.value("appearTime", duration_);
    scene.value("appearDelay", delay_);
}

void Appear::onEnable() {
    // Below zero the share clamps to 0, which holds the starting look through the delay.
    elapsed_ = -delay_;
    show();
}

void Appear::update() {
    if (elapsed_ >= duration_) return;
    elapsed_ += frameTime().realDelta;
    show();
}

void Appear::show() {
    const float rest = 1.f - clamp01(elapsed_ / duration_);
    const float away = rest * rest * rest;
    rectTransform().entrance = {from_.offset * away, lerp(1.f, from_.scale, away), 1.f - away};
}

}  // namespace brakmoor
