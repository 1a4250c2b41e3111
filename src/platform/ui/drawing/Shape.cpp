/*
 * Computes outlines as anticlockwise points, for leaning rectangles with round corners and for
 * arcs, and the upright rectangle that fits within the former. trace and inside both limit the
 * radius to half the shorter side and the slant to the width.
 */
#include "platform/ui/drawing/Shape.h"

namespace brakmoor {
namespace {

// Grows with the root of the radius: 16 gives 4 * 1.6 = 6.4, so 6 steps. No radius gives none.
int stepsInQuarter(float radius) {
    return radius <= 0.f ? 0 : std::clamp(static_cast<int>(std::sqrt(radius) * 1.6f), 2, 24);
}

Vec2 onCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

void Shape::trace(const Rect& rect, std::vector<Corner>& path) const {
    path.clear();
    const float round = std::min({radius, rect.size.x / 2, rect.size.y / 2});
    const int steps = stepsInQuarter(round);
    const Vec2 lean = glm::clamp(slant, -rect.size.x, rect.size.x);
    constexpr Vec2 kCorners[] = {{1.f, 1.f}, {0.f, 1.f}, {0.f, 0.f}, {1.f, 0.f}};
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Vec2 centre = glm::mix(Vec2(round), rect.size - round, kCorners[quarter]);
        // Both ends count, so a square corner, with no steps, still adds its one point.
        for (int step = 0; step <= steps; ++step) {
            const float turn = quarter + static_cast<float>(step) / std::max(steps, 1);
            const Vec2 point = centre + onCircle(turn * kPi / 2) * round;
            const Vec2 share = point / rect.size;
            // Keeps a leaning side within the rectangle: a lean of 10 runs from 0 at the foot to
            // 10 at the top, one of -10 from 10 to 0.
            const float left = lean.x * share.y - std::min(lean.x, 0.f);
            const float right = rect.size.x + lean.y * share.y - std::max(lean.y, 0.f);
            path.push_back({rect.min + Vec2(glm::mix(left, right, share.x), point.y)});
        }
    }
}

Rect Shape::inside(const Rect& rect) const {
    const float round = std::max(std::min({radius, rect.size.x / 2, rect.size.y / 2}), 0.f);
    const Vec2 lean = glm::abs(glm::clamp(slant, -rect.size.x, rect.size.x));
    const Vec2 min = rect.min + Vec2(lean.x + round, round);
    const Vec2 max = rect.max() - Vec2(lean.y + round, round);
    return {min, glm::max(max - min, Vec2(0.f))};
}

void traceArc(const Rect& rect, float share, std::vector<Corner>& path) {
    path.clear();
    const int steps = 4 * stepsInQuarter(rect.size.x / 2);
    // Counts down to end at the top: a share of 0.25 starts at angle 0, on the right.
    for (int step = steps; step >= 0; --step) {
        const float clockwise = 2 * kPi * share * step / steps;
        path.push_back({rect.center() + onCircle(kPi / 2 - clockwise) * rect.size * 0.5f});
    }
}

}  // namespace brakmoor
