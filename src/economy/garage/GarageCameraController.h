// Orbits the showroom's stand: a drag turns it, a pinch or the wheel zooms.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

class GarageCameraController : public Component {
private:
    void bind(Bindings& scene) override;
    void onEnable() override { place(); }
    void lateUpdate() override;

    void followTouches();
    void place() const;

    Handle<Object> target;
    /// Degrees a second: yaw, pitch.
    Vec2 cursorVelocity{0.f};
    /// The gains of a drag across, a drag up, and a pinch.
    Vec3 cursorSpeed{1.f};
    Vec2 dampening{1.f};
    float targetDistance = 0.f;
    float distance = 0.f;
    float minDistance = 0.f;
    float maxDistance = 0.f;
    float zoomSpeed = 10.f;
    /// Pixels between the two fingers last frame; 0 while not pinching.
    float pinchDist_ = 0.f;
    /// The gesture began on a list or a button, not on the showroom.
    bool isScrollerDragging = false;
};

}  // namespace brakmoor
