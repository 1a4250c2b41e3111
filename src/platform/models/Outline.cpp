/*
 * Reads flat figures from recipe elements and offers the geometry that solid shapes need from
 * them. Reading brings each outline into one direction, with its inside to the left, and the ear
 * cutting, the convexity test and the shrinking all rely on that. Corners wrap around, so the last
 * point is joined to the first without being repeated.
 */
#include "platform/models/Outline.h"

#include "platform/models/Spline.h"

namespace brakmoor {
namespace {

constexpr int kCircleSegments = 16;

/// Positive for a left turn.
float turn(Vec2 from, Vec2 over, Vec2 to) {
    // Twice the signed area of the triangle: (0,0), (1,0), (1,1) gives 1, the reverse order -1.
    return (over.x - from.x) * (to.y - over.y) - (over.y - from.y) * (to.x - over.x);
}

std::array<Vec2, 3> cornerAt(const Outline& outline, std::size_t index) {
    const std::size_t count = outline.size();
    // Adding count before taking 1 keeps the unsigned index from wrapping below zero: index 0 of 4
    // gives 3.
    return {outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
}

bool isEar(const Outline& outline, std::size_t index) {
    const std::array<Vec2, 3> ear = cornerAt(outline, index);
    // An ear turns left and has no other point inside it or on its border. Points are compared by
    // value, so a repeat of one of its own corners does not block it.
    return turn(ear[0], ear[1], ear[2]) > 0.f && std::ranges::none_of(outline, [&](Vec2 point) {
               return std::ranges::find(ear, point) == ear.end() && turn(ear[0], ear[1], point) >= 0.f &&
                      turn(ear[1], ear[2], point) >= 0.f && turn(ear[2], ear[0], point) >= 0.f;
           });
}

Outline readCircle(const Node& node, float detail) {
    const auto numbers = node.get<std::vector<float>>("circle");
    if (numbers.size() != 3 && numbers.size() != 4) node.fail("a circle is a centre and one or two radii");
    const int segments = detailed(node.get("segments", kCircleSegments), detail, 6);
    Outline outline;
    for (int segment = 0; segment < segments; ++segment) {
        const float angle = 2.f * kPi * static_cast<float>(segment) / static_cast<float>(segments);
        // Starts at the top and runs clockwise for positive radii; readOutline reverses it. With
        // three numbers, back() is the same radius again.
        outline.emplace_back(numbers[0] + numbers[2] * std::sin(angle),
                             numbers[1] + numbers.back() * std::cos(angle));
    }
    return outline;
}

Knots readCorners(const Node& node) {
    if (node.has("outline")) return readKnots(node, "outline", 2);
    const auto rect = node.get<Vec4>("rect");
    // Two opposite corners: 0 0 2 1 gives (0,0), (2,0), (2,1), (0,1).
    return {{{rect.x, rect.y}}, {{rect.z, rect.y}}, {{rect.z, rect.w}}, {{rect.x, rect.w}}};
}

}  // namespace

// The inverse of inPlane. A left turn in the figure faces towards +z along z, but towards -x and
// -y along the other two, so the winding of triangles depends on the axis.
Vec3 inSpace(Axis axis, Vec2 point, float depth) {
    if (axis == Axis::x) return {depth, point.y, point.x};
    return axis == Axis::y ? Vec3(point.x, depth, point.y) : Vec3(point, depth);
}

Vec2 inPlane(Axis axis, Vec3 point) {
    if (axis == Axis::x) return {point.z, point.y};
    return {point.x, axis == Axis::y ? point.z : point.y};
}

Outline readOutline(const Node& node, float detail) {
    Outline outline;
    if (node.has("circle")) {
        outline = readCircle(node, detail);
    } else if (node.has("outline") || node.has("rect")) {
        for (const Knot& knot : shapeCurve(node, readCorners(node), detail, {.closed = true})) {
            const Vec2 point(knot[0], knot[1]);
            // Drops repeated neighbours and a closing point equal to the first. An edge without
            // length would make shrunk normalise a zero vector.
            if (outline.empty() || (point != outline.back() && point != outline.front()))
                outline.push_back(point);
        }
        if (outline.size() < 3) node.fail("an outline needs three points or more");
    }
    float area = 0.f;
    for (std::size_t index = 2; index < outline.size(); ++index) {
        // A fan from the first point sums to twice the signed area even for hollow figures, as the
        // surplus cancels out. A clockwise unit square gives -2 and is reversed.
        area += turn(outline[0], outline[index - 1], outline[index]);
    }
    if (area < 0.f) std::ranges::reverse(outline);
    return outline;
}

std::vector<std::array<Vec2, 3>> triangulate(Outline outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    while (outline.size() >= 3) {
        // Taking the narrowest ear first avoids long slivers. A figure that crosses itself may have none.
        std::size_t best = 0;
        float narrowest = INFINITY;
        for (std::size_t index = 0; index < outline.size(); ++index) {
            const auto ear = cornerAt(outline, index);
            const float width = glm::distance(ear[0], ear[2]);
            // The cheap width test comes first and spares most of the ear tests, which go through
            // all points.
            if (width < narrowest && isEar(outline, index)) {
                best = index;
                narrowest = width;
            }
        }
        // Without any ear this cuts corner 0. Each round thus removes one point, so the loop ends,
        // with n - 2 triangles for n points.
        triangles.push_back(cornerAt(outline, best));
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return triangles;
}

bool isConvex(const Outline& outline) {
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const auto corner = cornerAt(outline, index);
        // The small tolerance lets straight corners pass despite rounding.
        if (turn(corner[0], corner[1], corner[2]) < -1e-7f) return false;
    }
    return true;
}

Outline shrunk(const Outline& outline, float distance) {
    Outline result;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const auto corner = cornerAt(outline, index);
        const Vec2 before = glm::normalize(corner[1] - corner[0]);
        const Vec2 after = glm::normalize(corner[2] - corner[1]);
        // Limited, or the tip of a sharp corner would shoot through the figure.
        const Vec2 mitre = (before + after) / std::max(1.f + glm::dot(before, after), 0.4f);
        result.push_back(corner[1] + Vec2(-mitre.y, mitre.x) * distance);
    }
    return result;
}

}  // namespace brakmoor
