// Solvers that turn bones towards targets. They keep no memory of earlier frames, so they never drift.
#pragma once

#include "platform/scene/Object.h"

namespace brakmoor {

/// The point between two bones that reach from `root` to `end`, pushed towards `bend`. When the two are too
/// short it lies on the straight line, which they then share in proportion.
Vec3 jointBetween(Vec3 root, Vec3 end, float upperLength, float lowerLength, Vec3 bend);

/// Puts a hand or a foot on a target. The three bones are rigid pieces side by side in the tree; the two long
/// ones run along their z axis, show their y axis to the outside of the bend, and stretch rather than let go.
class LimbSolver {
public:
    enum class BendModifier {
        /// The limb bends towards `bendHint` as the body sees it.
        Body,
        /// Turned with the target's orientation.
        Target,
        /// Towards `bendGoal`.
        Goal,
    };

    /// Takes the bones' lengths from where they stand.
    void setBones(Object& upper, Object& lower, Object& end);
    void solve(const Object& body) const;

    Handle<Object> target;
    Handle<Object> bendGoal;
    float positionWeight = 1.f;
    float rotationWeight = 1.f;
    Vec3 bendHint = kForward;
    BendModifier bendModifier = BendModifier::Body;
    float bendModifierWeight = 1.f;

private:
    Vec3 bendDirection(const Object& body) const;

    Handle<Object> upper_;
    Handle<Object> lower_;
    Handle<Object> end_;
    float upperLength_ = 0.f;
    float lowerLength_ = 0.f;
};

/// Leans a back so that its top comes closer to a target.
struct SpineSolver {
    void solve() const;

    Handle<Object> bone;
    Handle<Object> tip;
    Handle<Object> target;
    float positionWeight = 1.f;
    /// The furthest it leans from its rest, in degrees.
    float rotationLimit = 35.f;
};

/// Turns a head, and the body a little with it, so that its z axis points at a target.
struct LookAtSolver {
    void solve() const;

    Handle<Object> body;
    Handle<Object> head;
    Handle<Object> target;
    float weight = 1.f;
    float bodyWeight = 0.f;
    float headWeight = 1.f;
};

}  // namespace brakmoor
