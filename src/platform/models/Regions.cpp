/*
 * Cuts triangles along the planes that bound a region, so that a piece of a surface can be
 * repainted, raised, removed or handed to a part. readRegion turns an element into convex cells;
 * takeCell moves what lies in each cell out of the caller's surface, and takeRegion gives the
 * moved piece its look and walls. paintRegion puts that piece back, while cutRegion drops it or
 * keeps nothing else. giveRegion only marks whole triangles and sliceSurface only splits them, so
 * neither takes anything away.
 */
#include "platform/models/Regions.h"

#include "platform/models/Outline.h"

namespace brakmoor {
namespace {

/// A point this close to a plane lies on it.
constexpr float kOnPlane = 3e-5f;

struct Plane {
    /// Towards the inside.
    Vec3 normal;
    float offset;

    float distanceTo(const Corner& corner) const { return glm::dot(normal, corner.position) - offset; }
};

/// What lies inside all of the planes.
using Cell = std::vector<Plane>;
using Polygon = std::vector<Corner>;

struct Halves {
    Polygon inside;
    Polygon outside;
};

// Needs a convex polygon. The corners keep their order, and one that lies on the plane goes to
// both halves; a polygon lying flat in the plane counts as inside. An empty polygon gives two
// empty halves.
Halves split(const Polygon& polygon, const Plane& plane) {
    const auto sideOf = [&](const Corner& corner) {
        const float distance = plane.distanceTo(corner);
        // Snapping to zero keeps a corner that is only a rounding error off the plane from causing
        // a sliver.
        return std::abs(distance) < kOnPlane ? 0.f : distance;
    };
    if (std::ranges::all_of(polygon, [&](const Corner& corner) { return sideOf(corner) >= 0.f; }))
        return {polygon, {}};
    if (std::ranges::all_of(polygon, [&](const Corner& corner) { return sideOf(corner) <= 0.f; }))
        return {{}, polygon};

    Halves halves;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Corner& from = polygon[index];
        const Corner& to = polygon[(index + 1) % polygon.size()];
        const float here = sideOf(from);
        const float there = sideOf(to);
        if (here >= 0.f) halves.inside.push_back(from);
        if (here <= 0.f) halves.outside.push_back(from);
        // With 3 at `from` and -1 at `to`, the crossing lies 3 / (3 + 1) = 0.75 of the way along.
        // A corner at zero needs no crossing, as it is in both halves already.
        if (here * there < 0.f) {
            // Always from the inner end, so that the neighbouring triangle gets the very same point.
            const Corner crossing = here > 0.f ? between(from, to, here / (here - there))
                                               : between(to, from, there / (there - here));
            halves.inside.push_back(crossing);
            halves.outside.push_back(crossing);
        }
    }
    return halves;
}

// Fans the polygon out from its first corner, which needs it to be convex. `like` is a copy that
// lends everything but its corners; fewer than three corners add nothing.
void addPolygon(Surface& surface, const Polygon& polygon, Triangle like) {
    for (std::size_t index = 2; index < polygon.size(); ++index) {
        like.corners = {polygon[0], polygon[index - 1], polygon[index]};
        addTriangle(surface, like);
    }
}

bool edgeLiesOn(const Plane& plane, const Corner& from, const Corner& to) {
    // Twice the tolerance of split, so that a corner which split took to lie on the plane still
    // does after rounding.
    return std::abs(plane.distanceTo(from)) < 2.f * kOnPlane &&
           std::abs(plane.distanceTo(to)) < 2.f * kOnPlane;
}

bool borders(const Plane& plane, const Polygon& polygon) {
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        if (edgeLiesOn(plane, polygon[index], polygon[(index + 1) % polygon.size()])) return true;
    }
    return false;
}

/// Moves what lies in the cell from `surface` to `taken`.
void takeCell(Surface& surface, const Cell& cell, Surface& taken) {
    Surface rest;
    rest.reserve(surface.size());
    for (const Triangle& triangle : surface) {
        const bool apart = std::ranges::any_of(cell, [&](const Plane& plane) {
            return std::ranges::all_of(triangle.corners, [&](const Corner& corner) {
                return plane.distanceTo(corner) <= -kOnPlane;
            });
        });
        Polygon common;
        if (!apart) common.assign(triangle.corners.begin(), triangle.corners.end());
        for (auto plane = cell.begin(); plane != cell.end() && !common.empty(); ++plane) {
            common = split(common, *plane).inside;
        }
        if (common.empty()) {
            rest.push_back(triangle);
            continue;
        }
        // Only the planes that bound the common piece may cut, or the rest would fall into slivers.
        Polygon remaining(triangle.corners.begin(), triangle.corners.end());
        // Each plane cuts off what lies beyond it and only the part within goes on to the next, so
        // no area lands in `rest` twice.
        for (const Plane& plane : cell) {
            if (!borders(plane, common)) continue;
            Halves halves = split(remaining, plane);
            addPolygon(rest, halves.outside, triangle);
            remaining = std::move(halves.inside);
        }
        addPolygon(taken, remaining, triangle);
    }
    surface = std::move(rest);
}

struct Region {
    std::vector<Cell> cells;
    /// The planes of its outer edge.
    Cell border;
};

// The first two planes keep the range, in whichever order its ends are written: (5, 2) holds
// depths from 2 to 5. The others keep what is left of each edge, so the outline must run
// counterclockwise: edge (1, 0) has (0, 1) inwards. Two equal points in a row would have no
// direction to normalise.
Cell cellOf(const Outline& outline, Axis axis, Vec2 range) {
    const Vec3 along = inSpace(axis, Vec2(0.f), 1.f);
    Cell cell{{along, std::min(range.x, range.y)}, {-along, -std::max(range.x, range.y)}};
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 edge = glm::normalize(outline[(index + 1) % outline.size()] - outline[index]);
        const Vec2 inwards(-edge.y, edge.x);
        cell.push_back({inSpace(axis, inwards, 0.f), glm::dot(inwards, outline[index])});
    }
    return cell;
}

Region readRegion(const Node& node, float detail) {
    const Axis axis = node.get("along", Axis::z);
    const Vec2 range = node.get("range", Vec2(-1e6f, 1e6f));
    const Outline outline = readOutline(node, detail);
    Region region{.border = cellOf(outline, axis, range)};
    if (isConvex(outline)) {
        region.cells.push_back(region.border);
    } else {
        for (const auto& corners : triangulate(outline)) {
            region.cells.push_back(cellOf({corners.begin(), corners.end()}, axis, range));
        }
    }
    if (node.get("symmetric", false)) {
        // Turning the normal's x round and leaving the offset alone mirrors the plane: x >= 0.2
        // becomes x <= -0.2.
        const auto mirrored = [](Cell cell) {
            std::ranges::for_each(cell, [](Plane& plane) { plane.normal.x = -plane.normal.x; });
            return cell;
        };
        // The size is read once, before the loop, so the mirrored cells are not mirrored again.
        for (std::size_t index = region.cells.size(); index-- > 0;) {
            region.cells.push_back(mirrored(region.cells[index]));
        }
        std::ranges::copy(mirrored(region.border), std::back_inserter(region.border));
    }
    return region;
}

Corner lifted(Corner corner, float height) {
    corner.position += directionOf(corner.normal) * height;
    return corner;
}

/// The walls between the region's edge and the same edge lifted by `height`.
void addWalls(Surface& surface, const Surface& inside, const Cell& border, float height) {
    // `inside` must not be lifted yet, as its edges are looked up on the border's planes. Seams
    // between cells add no plane to the border, so they ask for no wall.
    for (const Triangle& triangle : inside) {
        for (int index = 0; index < 3; ++index) {
            const Corner& from = triangle.corners[index];
            const Corner& to = triangle.corners[(index + 1) % 3];
            const auto plane = std::ranges::find_if(
                border, [&](const Plane& candidate) { return edgeLiesOn(candidate, from, to); });
            if (plane == border.end()) continue;
            // For an edge along +x of a triangle that faces +z, this order turns a raised wall to
            // -y, away from the region. A negative height turns it the other way by itself, and
            // the normals below follow suit.
            Polygon wall{from, to, lifted(to, height), lifted(from, height)};
            for (Corner& corner : wall) {
                corner.normal = height > 0.f ? -plane->normal : plane->normal;
            }
            addPolygon(surface, wall, triangle);
        }
    }
}

/// Takes the element's region out of the surface, with the element's look, and leaves its walls behind.
Surface takeRegion(const Node& node, Surface& surface, float detail) {
    const Region region = readRegion(node, detail);
    Surface inside;
    // What one cell takes is gone from `surface` before the next one looks, so overlapping cells
    // take nothing twice.
    for (const Cell& cell : region.cells) {
        takeCell(surface, cell, inside);
    }
    // The look comes before the walls, since they copy it from the triangles; the lifting comes
    // after them.
    const Look look = Look().overlaid(node);
    for (Triangle& triangle : inside) {
        look.applyTo(triangle);
    }
    if (const float height = node.get("raise", 0.f); height != 0.f) {
        addWalls(surface, inside, region.border, height);
        for (Triangle& triangle : inside) {
            std::ranges::for_each(triangle.corners, [&](Corner& corner) { corner = lifted(corner, height); });
        }
    }
    return inside;
}

}  // namespace

void paintRegion(const Node& node, Surface& surface, float detail) {
    const Surface painted = takeRegion(node, surface, detail);
    surface.insert(surface.end(), painted.begin(), painted.end());
}

void cutRegion(const Node& node, Surface& surface, float detail) {
    Surface inside = takeRegion(node, surface, detail);
    // Without `keep` the piece is dropped and the hole stays, with walls if there is a `raise`.
    // With it, the rest of the surface goes, walls included.
    if (node.get("keep", false)) surface = std::move(inside);
}

// Splits nothing: a triangle is given whole or not at all, and one that has a part keeps it. Where
// `facingAwayFrom` is read, the region is not looked at.
void giveRegion(const Node& node, Surface& surface, float detail, int part) {
    if (std::vector<Vec3> eyes; node.read("facingAwayFrom", eyes)) {
        // Each of these points lies at least the margin behind the triangle's plane.
        const float margin = node.get("margin", 0.f);
        const auto unseen = [&](const Triangle& triangle) {
            const Vec3 normal = glm::normalize(triangle.areaNormal());
            return std::ranges::all_of(eyes, [&](Vec3 eye) {
                return glm::dot(normal, eye - triangle.corners[0].position) < -margin;
            });
        };
        for (Triangle& triangle : surface) {
            if (triangle.part == Triangle::kNoPart && unseen(triangle)) triangle.part = part;
        }
        return;
    }
    const Region region = readRegion(node, detail);
    const auto holds = [&](const Corner& corner) {
        return std::ranges::any_of(region.cells, [&](const Cell& cell) {
            return std::ranges::all_of(cell,
                                       [&](const Plane& plane) { return plane.distanceTo(corner) >= 0.f; });
        });
    };
    for (Triangle& triangle : surface) {
        if (triangle.part == Triangle::kNoPart && std::ranges::all_of(triangle.corners, holds))
            triangle.part = part;
    }
}

void sliceSurface(const Node& node, Surface& surface, float /*detail*/) {
    const Axis axis = node.get("along", Axis::y);
    auto places = node.get("at", std::vector<float>());
    if (const float every = node.get("every", 0.f); every > 0.f && !surface.empty()) {
        const Bounds bounds = boundsOf(surface);
        const float length = depthOf(axis, bounds.size());
        // A length of 10 with an `every` of 3 gives 3 pieces, cut at 3.33 and 6.67 from the start;
        // the spacing gives way so that the pieces are equal.
        const int pieces = roundToInt(length / every);
        for (int piece = 1; piece < pieces; ++piece) {
            places.push_back(depthOf(axis, bounds.min) +
                             length * static_cast<float>(piece) / static_cast<float>(pieces));
        }
    }
    // The loop below passes on only what lies above a cut, so a lower place that came later would
    // find nothing to split.
    std::ranges::sort(places);

    Surface sliced;
    for (const Triangle& triangle : surface) {
        Polygon remaining(triangle.corners.begin(), triangle.corners.end());
        for (const float place : places) {
            Halves halves = split(remaining, {inSpace(axis, Vec2(0.f), 1.f), place});
            addPolygon(sliced, halves.outside, triangle);
            remaining = std::move(halves.inside);
        }
        addPolygon(sliced, remaining, triangle);
    }
    surface = std::move(sliced);
}

}  // namespace brakmoor
