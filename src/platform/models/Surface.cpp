/*
 * Builds lists of loose triangles and turns, shades, moves and measures them. Each triangle
 * carries its own copies of its corners, so neighbours are linked only by position, and
 * smoothNormals has to find them again. The order of the corners decides which way a face looks,
 * and the code that reverses it keeps the stored normals in step. Grids have zero normals until
 * smoothNormals fills them in.
 */
#include "platform/models/Surface.h"

#include <tuple>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace brakmoor {
namespace {

constexpr float kLeastArea = 1e-9f;

}  // namespace

Corner between(const Corner& from, const Corner& to, float share) {
    const auto blend = [share](auto first, auto second) { return first + (second - first) * share; };
    return {blend(from.position, to.position),
            blend(from.normal, to.normal),
            blend(from.uv, to.uv),
            blend(from.color, to.color),
            blend(from.surface, to.surface),
            blend(from.offset, to.offset),
            from.onCard};
}

void Triangle::turnOver() {
    std::swap(corners[1], corners[2]);
    for (Corner& corner : corners) {
        corner.normal = -corner.normal;
    }
}

Look Look::overlaid(const Node& node) const {
    Look look = *this;
    // `name` ends with this block and the look keeps only a view, so the view is taken from the
    // node's own attribute; the node must outlive the look.
    if (std::string name; node.read("material", name)) {
        look.material = std::ranges::find(node.attributes, "material", &Node::Attribute::name)->value;
    }
    if (node.has("color")) look.color = node.get<Color>("color");
    if (node.has("uv")) look.uv = node.get<Vec2>("uv");
    constexpr std::array kNames{"gloss", "metal", "glow"};
    for (std::size_t index = 0; index < kNames.size(); ++index) {
        if (node.has(kNames[index])) look.glossMetalGlow[index] = node.get<float>(kNames[index]);
    }
    return look;
}

void Look::applyTo(Triangle& triangle) const {
    if (!material.empty()) triangle.material = material;
    for (Corner& corner : triangle.corners) {
        if (color) corner.color = color->rgba();
        corner.uv = uv.value_or(corner.uv);
        for (int index = 0; index < 3; ++index) {
            corner.surface[index + 1] = glossMetalGlow[index].value_or(corner.surface[index + 1]);
        }
    }
}

void addTriangle(Surface& surface, const Triangle& triangle) {
    const auto& [first, second, third] = triangle.corners;
    const float shortestEdge = std::min({glm::distance(first.position, second.position),
                                         glm::distance(second.position, third.position),
                                         glm::distance(third.position, first.position)});
    // Corners this close would weld into one point. Long edges on one line pass that test but
    // enclose nothing, so the area is tested too; areaNormal is twice the area long.
    if (shortestEdge > kWeldDistance && glm::length(triangle.areaNormal()) > kLeastArea)
        surface.push_back(triangle);
}

// Needs at least one row. A single row or column adds nothing, so a zero in `last` is never
// divided by. With three columns, the middle one gets 1 / 2 = 0.5.
void addGrid(Surface& surface, const std::vector<std::vector<Vec3>>& rows) {
    const Vec2 last(rows.front().size() - 1, rows.size() - 1);
    const auto at = [&](std::size_t row, std::size_t column) {
        return Corner{.position = rows[row][column], .uv = Vec2(column, row) / last};
    };
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        for (std::size_t column = 0; column + 1 < rows[row].size(); ++column) {
            std::array quad{at(row, column), at(row + 1, column), at(row + 1, column + 1),
                            at(row, column + 1)};
            // Folding along the shorter diagonal keeps symmetric shapes symmetric.
            if (glm::distance(quad[0].position, quad[2].position) >
                glm::distance(quad[1].position, quad[3].position)) {
                // Moves the fold from corners 0 and 2 to corners 1 and 3 and keeps the winding.
                std::ranges::rotate(quad, quad.begin() + 1);
            }
            addTriangle(surface, {{quad[0], quad[1], quad[2]}});
            addTriangle(surface, {{quad[0], quad[2], quad[3]}});
        }
    }
}

void faceOutwards(Surface& surface) {
    const Vec3 middle = boundsOf(surface).center();
    float volume = 0.f;
    for (const Triangle& triangle : surface) {
        // Adds six times the signed volume of the tetrahedron between the face and the middle,
        // negative for an inward face. The total decides for the whole surface, so a few inward
        // faces do not turn it.
        volume += glm::dot(triangle.areaNormal(), triangle.corners[0].position - middle);
    }
    if (volume < 0.f) std::ranges::for_each(surface, &Triangle::turnOver);
}

void smoothNormals(Surface& surface, float creaseAngle) {
    struct Meeting {
        std::tuple<long, long, long> place;
        Corner* corner;
        Vec3 faceNormal;
        float weight;
    };
    // Holds pointers into the surface, so no triangle may be added or removed while this list is
    // in use.
    std::vector<Meeting> meetings;
    for (Triangle& triangle : surface) {
        const Vec3 areaNormal = triangle.areaNormal();
        const float area = std::max(glm::length(areaNormal), kLeastArea);
        for (int index = 0; index < 3; ++index) {
            const Vec3 position = triangle.corners[index].position;
            const float cosine =
                glm::dot(glm::normalize(triangle.corners[(index + 1) % 3].position - position),
                         glm::normalize(triangle.corners[(index + 2) % 3].position - position));
            const Vec3 cell = glm::round(position / kWeldDistance);
            // By area, so that a flat face stays flat beside its bevel; by angle, so that diagonals do not
            // count.
            const float weight = area * std::max(std::acos(std::clamp(cosine, -1.f, 1.f)), 1e-3f);
            meetings.push_back(
                {{cell.x, cell.y, cell.z}, &triangle.corners[index], areaNormal / area, weight});
        }
    }
    std::ranges::stable_sort(meetings, {}, &Meeting::place);

    // The slack absorbs rounding: at a crease angle of 0 the limit is 0.9999, so faces in one
    // plane still count together.
    const float leastCosine = std::cos(creaseAngle * kDegToRad) - 1e-4f;
    for (auto first = meetings.begin(); first != meetings.end();) {
        const auto end = std::find_if(first, meetings.end(),
                                      [&](const Meeting& other) { return other.place != first->place; });
        for (auto own = first; own != end; ++own) {
            Vec3 sum(0.f);
            for (auto other = first; other != end; ++other) {
                // Compared with the corner's own face, not with a running average, so corners at
                // one place can get different normals: at 30 degrees a cube's corner keeps three.
                if (glm::dot(own->faceNormal, other->faceNormal) >= leastCosine)
                    sum += other->faceNormal * other->weight;
            }
            // Opposite faces can cancel out, and normalizing a zero sum would give no direction.
            own->corner->normal = sum == Vec3(0.f) ? kUp : glm::normalize(sum);
        }
        first = end;
    }
}

void transform(Surface& surface, const Mat4& matrix) {
    if (matrix == Mat4(1.f)) return;
    // The inverse transpose keeps normals perpendicular under uneven scaling; the matrix must be
    // invertible. Scaling x by 2 scales a normal's x by 0.5.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const bool mirrors = glm::determinant(forNormals) < 0.f;
    for (Triangle& triangle : surface) {
        for (Corner& corner : triangle.corners) {
            corner.position = transformPoint(matrix, corner.position);
            corner.normal = directionOf(forNormals * corner.normal);
            corner.offset = glm::mat3(matrix) * corner.offset;
        }
        // Mirroring reverses the winding, but the normals have already been carried over, so only
        // the corners are swapped; turnOver would negate the normals again.
        if (mirrors) std::swap(triangle.corners[1], triangle.corners[2]);
    }
}

Bounds boundsOf(const Surface& surface) {
    Bounds bounds;
    for (const Triangle& triangle : surface) {
        for (const Corner& corner : triangle.corners) {
            bounds.include(corner.position);
        }
    }
    return bounds;
}

}  // namespace brakmoor
