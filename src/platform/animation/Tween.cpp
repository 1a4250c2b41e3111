/*
 * Runs at most one tween each for an object's position, rotation and scale. The public functions
 * capture the starting value and the goal in a function and hand it to a `Tweener`, a component
 * added to the object on first use. Every update turns elapsed time into an eased share and
 * applies it, until the time is up.
 */
#include "platform/animation/Tween.h"

#include <array>
#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Component.h"

namespace brakmoor {
namespace {

class Tweener : public Component {
public:
    enum Property { Position, Rotation, Scale, PropertyCount };

    static Tweener& of(Object& object) {
        Tweener* known = object.get<Tweener>();
        return known ? *known : object.add<Tweener>();
    }

    /// `apply` gets how far the movement has come.
    void begin(Property property, Timing timing, std::function<void(float)> apply) {
        // The caller has already read the object's present value, so a tween that replaces a
        // running one carries on from where that one had got to.
        tweens_[property] = Tween{timing, Stopwatch(timing.base), std::move(apply)};
    }

private:
    struct Tween {
        Timing timing;
        Stopwatch watch;
        std::function<void(float)> apply;
    };

    // In the update step, so that a routine that waited as long as the tween finds it finished.
    void update() override {
        for (std::optional<Tween>& tween : tweens_) {
            if (!tween) continue;
            const float share = tween->watch.share(tween->timing.duration);
            tween->apply(eased(tween->timing.ease, share));
            // Tests the share of time, since an overshooting curve passes 1 early. The goal itself
            // has just been applied, and a duration of 0 gets there in the first update.
            if (share >= 1.f) tween.reset();
        }
    }

    std::array<std::optional<Tween>, PropertyCount> tweens_;
};

}  // namespace

void tweenLocalPosition(Object& object, Vec3 goal, Timing timing) {
    Tweener::of(object).begin(Tweener::Position, timing,
                              [&object, from = object.localPosition(), goal](float along) {
                                  object.setLocalPosition(glm::mix(from, goal, along));
                              });
}

void tweenLocalEuler(Object& object, Vec3 goal, Timing timing) {
    const Quat from = object.localRotation();
    Quat turn = fromEuler(goal) * glm::conjugate(from);
    // A quaternion and its negative are the same rotation, but a negative w means more than half a
    // turn: 270 degrees has a w of about -0.71 and becomes 90 degrees the other way.
    if (turn.w < 0.f) turn = -turn;
    const Vec3 axis = directionOf({turn.x, turn.y, turn.z});
    // Rounding can lift w just above 1, where acos has no result.
    const float degrees = 2.f * std::acos(std::min(turn.w, 1.f)) * kRadToDeg;
    Tweener::of(object).begin(Tweener::Rotation, timing, [&object, from, axis, degrees](float along) {
        // Scaling the angle lets a curve that goes beyond 1 swing past the goal.
        object.setLocalRotation(angleAxis(degrees * along, axis) * from);
    });
}

void tweenScale(Object& object, Vec3 goal, Timing timing) {
    Tweener::of(object).begin(Tweener::Scale, timing,
                              [&object, from = object.localScale(), goal](float along) {
                                  object.setLocalScale(glm::mix(from, goal, along));
                              });
}

}  // namespace brakmoor
