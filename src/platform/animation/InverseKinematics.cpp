/*
 * Poses bones by geometry alone. A limb finds its end point, bend direction and joint, then lays
 * its two long bones along the two segments. The spine and look-at solvers reset the bone they aim
 * before measuring, so one frame's turn does not add to the next. Without a target a limb is left
 * as it stands, while the spine and head return to rest.
 */
#include "platform/animation/InverseKinematics.h"

#include <glm/gtc/quaternion.hpp>

namespace brakmoor {
namespace {

/// The part of `vector` at right angles to a unit `axis`.
Vec3 across(Vec3 vector, Vec3 axis) {
    return vector - axis * glm::dot(vector, axis);
}

// `length` is the bone's unstretched length in world units and must not be 0. A bone of 0.5 that
// has to span 0.6 gets a z scale of 1.2.
void span(Object& bone, Vec3 from, Vec3 to, Vec3 outside, float length) {
    bone.setPosition(from);
    bone.setRotation(lookRotation(to - from, outside));
    bone.setLocalScale({1.f, 1.f, glm::distance(from, to) / length});
}

}  // namespace

Vec3 jointBetween(Vec3 root, Vec3 end, float upperLength, float lowerLength, Vec3 bend) {
    const float distance = glm::distance(root, end);
    const Vec3 direction = directionOf(end - root);
    if (distance >= upperLength + lowerLength) {
        // With lengths 3 and 2 and a distance of 10, the joint lies 6 from the root and both bones
        // stretch to double.
        return root + direction * (distance * upperLength / (upperLength + lowerLength));
    }
    const float excess = (upperLength * upperLength - lowerLength * lowerLength) / std::max(distance, 1e-5f);
    // The law of cosines: lengths 4 and 3 at distance 5 give an excess of 1.4, so the joint lies
    // 3.2 along the line and 2.4 aside. When the end is too near for the triangle to close, as
    // with 4 and 1 at distance 2, the clamp cuts 4.75 to 4 and keeps the root below from going
    // negative.
    const float along = std::clamp((distance + excess) * 0.5f, -upperLength, upperLength);
    // A bend parallel to the limb leaves nothing across it, hence the second direction, which is
    // square to the limb.
    const Vec3 aside = directionOf(across(bend, direction), lookRotation(direction) * kUp);
    return root + direction * along + aside * std::sqrt(upperLength * upperLength - along * along);
}

void LimbSolver::setBones(Object& upper, Object& lower, Object& end) {
    upper_ = &upper;
    lower_ = &lower;
    end_ = &end;
    // Local positions compare only because the bones share a parent. Measure before the first
    // `solve`, which moves the bones and may stretch them.
    upperLength_ = glm::distance(upper.localPosition(), lower.localPosition());
    lowerLength_ = glm::distance(lower.localPosition(), end.localPosition());
}

Vec3 LimbSolver::bendDirection(const Object& body) const {
    const Vec3 natural = directionOf(body.rotation() * bendHint);
    if (bendModifier == BendModifier::Goal && bendGoal) {
        return lerp(natural, directionOf(bendGoal->position() - upper_->position()), bendModifierWeight);
    }
    // `solve` has already made sure of `target`; a Goal without a `bendGoal` ends up at the
    // natural direction.
    if (bendModifier == BendModifier::Target) {
        return lerp(natural, directionOf(target->rotation() * bendHint), bendModifierWeight);
    }
    return natural;
}

void LimbSolver::solve(const Object& body) const {
    const float scale = body.worldScale().x;
    // A scale of 0 would make both lengths 0, and `span` divides by them.
    if (!target || scale <= 0.f) return;
    const Vec3 root = upper_->position();
    const Quat rest = upper_->parent()->rotation();
    // At a position weight of 0 the limb points straight along its parent's forward axis; weights
    // in between blend the end point, not the angles.
    const Vec3 stretchedOut = root + rest * kForward * ((upperLength_ + lowerLength_) * scale);
    const Vec3 end = lerp(stretchedOut, target->position(), positionWeight);
    const Vec3 bend = bendDirection(body);
    const Vec3 joint = jointBetween(root, end, upperLength_ * scale, lowerLength_ * scale, bend);
    const Vec3 outside = across(bend, directionOf(end - root));
    span(*upper_, root, joint, outside, upperLength_ * scale);
    span(*lower_, joint, end, outside, lowerLength_ * scale);
    end_->setPosition(end);
    end_->setRotation(lerp(rest, target->rotation(), rotationWeight));
}

void SpineSolver::solve() const {
    bone->setLocalRotation(kNoRotation);
    if (!target) return;
    const Vec3 base = bone->position();
    const Vec3 now = directionOf(tip->position() - base);
    const Vec3 wanted = directionOf(lerp(tip->position(), target->position(), positionWeight) - base);
    const float angle = std::acos(std::clamp(glm::dot(now, wanted), -1.f, 1.f)) * kRadToDeg;
    // An angle of 70 degrees with a limit of 35 allows half the turn. Smaller angles, 0 included,
    // skip the division.
    const float allowed = angle > rotationLimit ? rotationLimit / angle : 1.f;
    bone->setRotation(lerp(kNoRotation, rotationBetween(now, wanted), allowed) * bone->rotation());
}

void LookAtSolver::solve() const {
    head->setLocalRotation(kNoRotation);
    if (!target) return;
    const Vec3 sight = directionOf(target->position() - head->position());
    // The body only twists about its own axis; leaning is the spine's business.
    const Quat twist =
        rotationBetween(body->forward(), directionOf(across(sight, body->up()), body->forward()));
    // Adds to the body's present rotation, which is not reset here: in a BipedIK the spine solver
    // has just done so.
    body->setRotation(lerp(kNoRotation, twist, weight * bodyWeight) * body->rotation());
    head->setRotation(lerp(head->rotation(), lookRotation(sight, body->up() + kUp), weight * headWeight));
}

}  // namespace brakmoor
