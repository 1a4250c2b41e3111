// What happens when the player's bike touches the road side or a vehicle: a bump, being held back, or a
// crash.
#pragma once

#include "platform/scene/Component.h"
#include "race/director/RunState.h"

namespace brakmoor {

/// Closing speed (km/h) up to which a contact only holds the bike back.
constexpr float toleratedClosingSpeed(float speed) {
    constexpr float kNoToleranceSpeed = 200.f;
    constexpr float kTolerancePerKmh = 0.3f;
    return std::clamp((kNoToleranceSpeed - speed) * kTolerancePerKmh, 1.f, 30.f);
}

/// The side of the bike that an overlapping vehicle is on; the rectangles are in x and z.
CollisionType contactSide(const Rect& bike, const Rect& vehicle);

/// Where the sparks of a crash on that side fly.
Vec3 contactPoint(const CarController& bike, CollisionType side);

class BikeContacts : public Component {
public:
    /// The bike's place on the road in x and z; its lean shifts it sideways.
    Rect rect() const;

    void checkRoadCollission();
    // A vehicle calls these on the first frame of an overlap, on each further one, and when it ends.
    void AIColliderEnter(CollisionType collisionType, AIController& ai);
    void AIColliderStay(CollisionType collisionType, const AIController& ai);
    void AIColliderExit();

private:
    void awake() override;

    void hitRoadSide(bool isLeft);
    void crash(CollisionType side, bool glassOnLeft, float speedAfter);
    void graze(const AIController& ai) const;
    void keepBehind(const AIController& ai);
    Routine handleFrontSideHit();

    Handle<CarController> bike_;
    bool canHitRoadSide_ = true;
};

}  // namespace brakmoor
