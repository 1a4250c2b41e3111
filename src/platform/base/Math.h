// Vectors, rotations, colours and the small numeric helpers everything uses.
// Space is left-handed (x right, y up, z forward) and angles are degrees.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace brakmoor {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Size2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.f;
inline constexpr float kRadToDeg = 180.f / kPi;
inline constexpr Vec3 kRight{1.f, 0.f, 0.f};
inline constexpr Vec3 kUp{0.f, 1.f, 0.f};
inline constexpr Vec3 kForward{0.f, 0.f, 1.f};
inline constexpr Quat kNoRotation{1.f, 0.f, 0.f, 0.f};

/// Red, green, blue and opacity from 0 to 1, as they are shown (no gamma conversion, not premultiplied).
struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    static constexpr Color fromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr Vec3 rgb() const { return {r, g, b}; }
    constexpr Vec4 rgba() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};
inline constexpr Color kBlack{0.f, 0.f, 0.f, 1.f};
inline constexpr Color kClear{0.f, 0.f, 0.f, 0.f};

/// An upright rectangle given by its lowest corner and its size.
struct Rect {
    Vec2 min{0.f};
    Vec2 size{0.f};

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max().x && point.y < max().y;
    }
    bool overlaps(const Rect& other) const {
        return other.max().x > min.x && other.min.x < max().x && other.max().y > min.y &&
               other.min.y < max().y;
    }
    bool operator==(const Rect&) const = default;
};

/// An upright box; empty until it includes a point.
struct Bounds {
    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    void include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

constexpr float clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Interpolation with the factor clamped to 0..1.
constexpr float lerp(float from, float to, float factor) {
    return from + (to - from) * clamp01(factor);
}
inline Vec2 lerp(Vec2 from, Vec2 to, float factor) {
    return from + (to - from) * clamp01(factor);
}
inline Vec3 lerp(Vec3 from, Vec3 to, float factor) {
    return from + (to - from) * clamp01(factor);
}
constexpr Color lerp(Color from, Color to, float factor) {
    return {lerp(from.r, to.r, factor), lerp(from.g, to.g, factor), lerp(from.b, to.b, factor),
            lerp(from.a, to.a, factor)};
}
/// Turns the short way round.
Quat lerp(Quat from, Quat to, float factor);

/// Where `value` lies between the two, clamped to 0..1.
constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0.f : clamp01((value - from) / (to - from));
}

/// Interpolation that starts fast and settles: the factor goes through a quarter of a sine.
template <class T>
T sinLerp(T from, T to, float factor) {
    return lerp(from, to, std::sin(factor * kPi * 0.5f));
}

constexpr float moveTowards(float from, float to, float maxStep) {
    return from < to ? std::min(from + maxStep, to) : std::max(from - maxStep, to);
}
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);

/// Wraps into 0..length, negative values too.
inline float wrap(float value, float length) {
    return value - std::floor(value / length) * length;
}

/// The same angle in -180..180.
inline float signedAngle(float degrees) {
    return wrap(degrees + 180.f, 360.f) - 180.f;
}

/// The nearest whole number, halves to the even neighbour; saturates, and gives 0 for NaN.
int roundToInt(float value);

/// Any number as an int: truncated, stopping at the ends of the range, and 0 for NaN.
template <class Number>
constexpr int saturated(Number value) {
    const double wide = static_cast<double>(value);
    return wide != wide ? 0 : static_cast<int>(std::clamp(wide, -0x1p31, 0x1p31 - 1));
}

/// The direction of a vector, or `fallback` when it has none.
Vec3 directionOf(Vec3 vector, Vec3 fallback = kForward);

/// The rotation that applies z (roll), then x (pitch), then y (yaw).
Quat fromEuler(Vec3 degrees);
/// The angles of a rotation, each in 0..360.
Vec3 toEuler(Quat rotation);
Quat angleAxis(float degrees, Vec3 axis);
/// The rotation whose z axis is `forward` and whose y axis leans towards `up`.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation that turns one direction into the other.
Quat rotationBetween(Vec3 from, Vec3 to);

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 transformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1.f));
}
inline Vec3 transformVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0.f));
}

}  // namespace brakmoor
