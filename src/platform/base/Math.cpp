/*
 * Builds, blends and takes apart rotations, along with a few vector and rounding helpers.
 * Directions pass through directionOf, so a vector without length turns into a fallback and not
 * into NaN. lookRotation and rotationBetween share anyPerpendicular for the cases where a cross
 * product gives no axis.
 */
#include "platform/base/Math.h"

#include <limits>

#include <glm/gtc/quaternion.hpp>

namespace brakmoor {

Quat lerp(Quat from, Quat to, float factor) {
    const float share = clamp01(factor);
    // A quaternion and its negative are the same rotation; flipping the sign when the dot product
    // is negative picks the nearer one.
    const Quat near = glm::dot(from, to) < 0.f ? -to : to;
    return glm::normalize(from * (1.f - share) + near * share);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0.f ? to : from + (to - from) * (maxStep / distance);
}

int roundToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamping is done in double because a float cannot hold 2147483647: it would round up to
    // 2147483648, which overflows the cast.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Vec3 directionOf(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : fallback;
}

Quat angleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * kDegToRad, axis);
}

Quat fromEuler(Vec3 degrees) {
    return angleAxis(degrees.y, kUp) * angleAxis(degrees.x, kRight) * angleAxis(degrees.z, kForward);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians{std::atan2(-axes[2].y, level), 0.f, 0.f};
    // Level is the cosine of the pitch and scales both arguments of the yaw and roll arctangents,
    // so near zero they carry no usable angle.
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Straight up or down, yaw and roll are one turn; it is given as yaw.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const auto positive = [](float angle) {
        const float degrees = angle * kRadToDeg;
        // -90 becomes 270, while a rounding error such as -0.00001 becomes 0 instead of nearly
        // 360.
        return degrees < -1e-4f ? degrees + 360.f : std::max(degrees, 0.f);
    };
    return {positive(radians.x), positive(radians.y), positive(radians.z)};
}

namespace {

Vec3 anyPerpendicular(Vec3 direction) {
    return glm::normalize(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

}  // namespace

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = directionOf(forward);
    const Vec3 x = directionOf(glm::cross(up, z), anyPerpendicular(z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat rotationBetween(Vec3 from, Vec3 to) {
    const Vec3 start = directionOf(from);
    const Vec3 end = directionOf(to);
    const float cosine = glm::dot(start, end);
    if (cosine < -0.99999f) return angleAxis(180.f, anyPerpendicular(start));
    // Normalising halves the angle: at 90 degrees the parts are 1 and 1, which become 0.707 each,
    // the cosine and sine of 45. Opposite directions would leave both near zero, so they are
    // handled above.
    return glm::normalize(Quat(1.f + cosine, glm::cross(start, end)));
}

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0.f), Vec4(axes[1] * scale.y, 0.f), Vec4(axes[2] * scale.z, 0.f),
            Vec4(position, 1.f)};
}

}  // namespace brakmoor
