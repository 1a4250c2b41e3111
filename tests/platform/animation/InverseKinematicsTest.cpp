/*
 * Checks the joint of a two-part limb against triangles solved by hand, along with the cases where
 * no proper triangle exists.
 */
#include <gtest/gtest.h>

#include "platform/animation/InverseKinematics.h"

namespace brakmoor {
namespace {

TEST(InverseKinematicsTest, TheJointKeepsBothLengthsAndBendsAsAsked) {
    const Vec3 root(1.f, 2.f, 3.f);
    const Vec3 end = root + Vec3(0.f, 0.f, 5.f);
    // Sides 3, 4 and 5 put the joint 1.8 along the limb and 2.4 beside it. Only the part of the
    // hint across the limb sets the direction.
    EXPECT_LT(
        glm::distance(jointBetween(root, end, 3.f, 4.f, {0.f, -1.f, 9.f}), root + Vec3(0.f, -2.4f, 1.8f)),
        1e-4f);
    // Lengths of 1 and 1.5 cannot span 5, so the joint divides the line in their ratio, at 2.
    EXPECT_LT(glm::distance(jointBetween(root, end, 1.f, 1.5f, kUp), root + Vec3(0.f, 0.f, 2.f)), 1e-4f);
}

TEST(InverseKinematicsTest, AFoldedLimbOrAUselessHintStillGivesAJoint) {
    // Neither a zero distance nor a hint along the limb gives a direction to bend in, yet the
    // joint must stay one first length from the root.
    EXPECT_NEAR(glm::length(jointBetween(Vec3(0.f), Vec3(0.f), 1.f, 2.f, kUp)), 1.f, 1e-4f);
    EXPECT_NEAR(glm::length(jointBetween(Vec3(0.f), kForward, 1.f, 1.f, kForward)), 1.f, 1e-4f);
}

}  // namespace
}  // namespace brakmoor
