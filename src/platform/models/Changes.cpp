/*
 * Applies one recipe element to the triangles of a model. applyChange finds the function for the
 * element's tag, sets aside the triangles it may not touch, and puts them back afterwards. The
 * functions share one signature and read their own settings from the node; they may move corners,
 * recolour them, or replace the surface altogether. Triangles do not share their corners, so a
 * change has to treat corners at the same place alike, or the surface tears open.
 */
#include "platform/models/Changes.h"

#include <map>
#include <numeric>
#include <set>

#include "platform/base/Noise.h"
#include "platform/models/Outline.h"
#include "platform/models/RayCaster.h"
#include "platform/models/Regions.h"

namespace brakmoor {
namespace {

template <class Visit>
void forEachCorner(Surface& surface, Visit visit) {
    for (Triangle& triangle : surface) {
        std::ranges::for_each(triangle.corners, visit);
    }
}

/// Moves every point by `move` and turns its normal with the space around it.
template <class Move>
void deform(Surface& surface, Move move) {
    // The step for measuring how move stretches space; bends much finer than this are not seen by
    // the normals.
    constexpr float kProbe = 0.005f;
    forEachCorner(surface, [&](Corner& corner) {
        const Vec3 moved = move(corner.position);
        const auto stretch = [&](Vec3 axis) {
            return (move(corner.position + axis * kProbe) - moved) / kProbe;
        };
        const Vec3 x = stretch(kRight);
        const Vec3 y = stretch(kUp);
        const Vec3 z = stretch(kForward);
        const Vec3 normal = corner.normal;
        // The cross products turn a normal so that it stays upright on the stretched surface,
        // which moving it like a point would not. If x is stretched to twice its length, the
        // normal (1, 1, 0) becomes (1, 2, 0) before it is brought to unit length.
        corner.normal = directionOf(
            glm::cross(y, z) * normal.x + glm::cross(z, x) * normal.y + glm::cross(x, y) * normal.z, normal);
        // Last, since the probes above start from the old position.
        corner.position = moved;
    });
}

void taper(const Node& node, Surface& surface, float /*detail*/) {
    const Axis axis = node.get("along", Axis::y);
    const auto range = node.get<Vec2>("range");
    const auto to = node.get<Vec3>("to");
    deform(surface, [&](Vec3 point) {
        // Scales towards the origin, not the middle of the shape. With to = (0.5, 1, 0.5) and a
        // range of 0 to 2, a point at height 1 is scaled by (0.75, 1, 0.75).
        return point * lerp(Vec3(1.f), to, inverseLerp(range.x, range.y, depthOf(axis, point)));
    });
}

void bend(const Node& node, Surface& surface, float /*detail*/) {
    const Axis axis = node.get("along", Axis::y);
    const float at = node.get("at", 0.f);
    const auto by = node.get<Vec3>("by");
    deform(surface, [&](Vec3 point) {
        const float distance = depthOf(axis, point) - at;
        // The square bends both sides the same way and leaves the shape straight at its start:
        // distances of 2 and -2 both move a point by four times "by".
        return point + by * (distance * distance);
    });
}

void roughen(const Node& node, Surface& surface, float /*detail*/) {
    const auto amount = node.get<Vec3>("amount");
    const Vec3 wavelength = node.get("wavelength", Vec3(1.f));
    const int seed = node.get("seed", 0);
    forEachCorner(surface, [&](Corner& corner) {
        // Taken before the loop moves the corner, so all three axes sample the same place; the
        // seed differs by axis to give each its own noise.
        const Vec3 place = corner.position / wavelength;
        for (int axis = 0; axis < 3; ++axis) {
            corner.position[axis] += amount[axis] * fractalNoise(place, seed + 10 * axis, 2);
        }
    });
    // The noise moves corners without turning their normals, so these are made anew.
    smoothNormals(surface, node.get("crease", 50.f));
}

void gradient(const Node& node, Surface& surface, float /*detail*/) {
    const auto colors = node.get<std::vector<Color>>("colors");
    // With fewer than two, the size less two below would wrap round or leave no second colour.
    if (colors.size() < 2) node.fail("a gradient needs two colours or more");
    const auto range = node.get<Vec2>("range");
    const Axis axis = node.get("along", Axis::y);
    Vec3 center(0.f);
    const bool radial = node.read("center", center);
    const bool multiply = node.get("multiply", false);
    forEachCorner(surface, [&](Corner& corner) {
        const float measure =
            radial ? glm::distance(corner.position, center) : depthOf(axis, corner.position);
        const float place = inverseLerp(range.x, range.y, measure) * static_cast<float>(colors.size() - 1);
        // The cap lets the end of the range reach the last colour: with three colours the place
        // there is 2, the index stays 1 and the share is 1.
        const std::size_t index = std::min(static_cast<std::size_t>(place), colors.size() - 2);
        const Vec4 color = lerp(colors[index], colors[index + 1], place - static_cast<float>(index)).rgba();
        corner.color = multiply ? corner.color * color : color;
    });
}

void mottle(const Node& node, Surface& surface, float /*detail*/) {
    const Vec4 color = node.get("color", kBlack).rgba();
    const float amount = node.get("amount", 0.5f);
    const Vec3 wavelength = node.get("wavelength", Vec3(1.f));
    const int seed = node.get("seed", 0);
    forEachCorner(surface, [&](Corner& corner) {
        // Noise of 0 gives half the amount, so with the default 0.5 a quarter of the colour is
        // mixed in.
        const float noise = clamp01(0.5f + fractalNoise(corner.position / wavelength, seed, 2));
        corner.color = glm::mix(corner.color, color, amount * noise);
    });
}

// The first three must stand in the order of Axis, because mapTexture casts one to the other.
enum class Projection { x, y, z, box, own };

void mapTexture(const Node& node, Surface& surface, float /*detail*/) {
    const Projection from = node.get("from", Projection::own);
    Vec2 tile = node.get("tile", Vec2(1.f));
    Vec2 offset = node.get("offset", Vec2(0.f));
    // The rectangle is left, bottom, right, top, and replaces tile and offset. For 1 0 3 4, the
    // tile is (2, 4) and the offset (-0.5, 1), so the point (2, 1) gets uv (0.5, 0.75). Its width
    // and height must not be zero.
    if (Vec4 rect; node.read("rect", rect)) {
        tile = {rect.z - rect.x, rect.w - rect.y};
        offset = Vec2(-rect.x, rect.w) / tile;
    }
    for (Triangle& triangle : surface) {
        const Vec3 facing = glm::abs(triangle.areaNormal());
        const Axis faced = facing.x > std::max(facing.y, facing.z) ? Axis::x
                           : facing.y > facing.z                   ? Axis::y
                                                                   : Axis::z;
        // One axis for the whole triangle, so that a box projection does not tear within it. For
        // "own" the cast names no axis, and the result is not used.
        const Axis axis = from == Projection::box ? faced : static_cast<Axis>(from);
        for (Corner& corner : triangle.corners) {
            // Pictures start at their top.
            if (from != Projection::own) corner.uv = inPlane(axis, corner.position) * Vec2(1.f, -1.f);
            corner.uv = corner.uv / tile + offset;
        }
    }
}

/// For each triangle, the number of its piece: triangles that meet at a corner are of one piece.
std::vector<int> piecesOf(const Surface& surface) {
    std::vector<int> pieces(surface.size());
    std::iota(pieces.begin(), pieces.end(), 0);
    // Follows the links to the triangle that stands for the piece, shortening the path on the way.
    const auto root = [&](int index) {
        while (pieces[index] != index)
            index = pieces[index] = pieces[pieces[index]];
        return index;
    };
    std::map<std::array<long, 3>, int> firstAt;
    for (int index = 0; index < static_cast<int>(surface.size()); ++index) {
        for (const Corner& corner : surface[index].corners) {
            const glm::vec<3, long> place(glm::round(corner.position / kWeldDistance));
            const auto [entry, isNew] = firstAt.try_emplace({place.x, place.y, place.z}, index);
            // A corner seen before joins the two pieces by linking one root to the other.
            if (!isNew) pieces[root(index)] = root(entry->second);
        }
    }
    // Replaces links by roots, so equal numbers now mean the same piece. They are triangle indices
    // and have gaps.
    for (int& piece : pieces)
        piece = root(piece);
    return pieces;
}

/// Pulls all vertices within a cell of a grid into one, which leaves no room for triangles smaller than that.
/// With `whole`, each piece is simplified on its own, so that none is welded to its neighbours, and a piece
/// less than that across on some axis, such as a pole, a rail, a sign or a small prop, is left as it was.
void simplify(const Node& node, Surface& surface, float /*detail*/) {
    const auto size = node.get<Vec3>("cell");
    // One number for all triangles lets everything weld together. It stays parallel to the
    // surface, so both are filtered alike below.
    std::vector<int> pieces(surface.size(), 0);
    Surface whole;
    if (Vec3 least; node.read("whole", least)) {
        pieces = piecesOf(surface);
        std::map<int, Bounds> bounds;
        for (std::size_t index = 0; index < surface.size(); ++index) {
            for (const Corner& corner : surface[index].corners)
                bounds[pieces[index]].include(corner.position);
        }
        Surface bulky;
        std::vector<int> bulkyPieces;
        for (std::size_t index = 0; index < surface.size(); ++index) {
            if (glm::any(glm::lessThan(bounds[pieces[index]].size(), least))) {
                whole.push_back(surface[index]);
            } else {
                bulky.push_back(surface[index]);
                bulkyPieces.push_back(pieces[index]);
            }
        }
        surface = std::move(bulky);
        pieces = std::move(bulkyPieces);
    }
    using Cell = std::array<int, 4>;
    const auto cellOf = [&](const Corner& corner, int piece) {
        // Rounds down, not towards zero, or the cells on both sides of zero would be one. The
        // cell's size must not be zero on any axis.
        const glm::ivec3 cell(glm::floor(corner.position / size));
        return Cell{piece, cell.x, cell.y, cell.z};
    };
    // Adds up positions in xyz and counts corners in w. Corners at x = 0.1, 0.1 and 0.4 give 0.6
    // and 3, so the cell's point is at 0.2; a point shared by more triangles weighs more.
    std::map<Cell, Vec4> sums;
    for (std::size_t index = 0; index < surface.size(); ++index) {
        for (const Corner& corner : surface[index].corners)
            sums.try_emplace(cellOf(corner, pieces[index]), 0.f).first->second += Vec4(corner.position, 1.f);
    }

    // Of the triangles that come to cover one another, the largest stays.
    std::vector<std::size_t> order(surface.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorted by size before the corners move; equal ones keep their order, so the result is
    // repeatable.
    std::ranges::stable_sort(order, std::greater(),
                             [&](std::size_t index) { return glm::length(surface[index].areaNormal()); });
    std::set<std::array<Cell, 3>> taken;
    Surface simpler;
    for (const std::size_t index : order) {
        Triangle triangle = surface[index];
        std::array<Cell, 3> cells;
        for (int corner = 0; corner < 3; ++corner) {
            cells[corner] = cellOf(triangle.corners[corner], pieces[index]);
            const Vec4 sum = sums[cells[corner]];
            triangle.corners[corner].position = Vec3(sum) / sum.w;
        }
        // Starting from the smallest cell makes a triangle's three rotations equal but keeps its
        // winding, so two that face opposite ways both stay.
        std::ranges::rotate(cells, std::ranges::min_element(cells));
        if (taken.insert(cells).second) addTriangle(simpler, triangle);
    }
    surface = std::move(simpler);
    // The normals that came with the corners fit the shape as it was; with a crease, they fit the new one.
    if (node.has("crease")) smoothNormals(surface, node.get<float>("crease"));
    // Added after the smoothing, so that the pieces left whole keep their normals too.
    surface.insert(surface.end(), whole.begin(), whole.end());
}

/// Directions about the z axis, denser where light counts for more.
std::vector<Vec3> hemisphere(int count) {
    constexpr float kGoldenAngle = 2.399963f;
    std::vector<Vec3> directions;
    for (int index = 0; index < count; ++index) {
        // The spread is the squared distance from the axis and stays below 0.9, so each direction
        // has unit length and a z above 0.31, and none grazes the surface.
        const float spread = (static_cast<float>(index) + 0.5f) / static_cast<float>(count) * 0.9f;
        const float angle = kGoldenAngle * static_cast<float>(index);
        directions.emplace_back(Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(spread),
                                std::sqrt(1.f - spread));
    }
    return directions;
}

void occlusion(const Node& node, Surface& surface, float /*detail*/) {
    // A vertex inside another shape is shaded like the crease it is hidden near, not black.
    constexpr float kBuriedCover = 0.55f;
    const float reach = node.get("reach", 1.f);
    const float strength = node.get("strength", 1.f);
    const float ground = node.get("ground", -INFINITY);
    const std::vector<Vec3> directions = hemisphere(std::max(node.get("rays", 20), 1));
    // Knows just the triangles that this change was given; those set aside by applyChange cast no
    // shade.
    const RayCaster caster(surface);

    const auto opennessAt = [&](Vec3 position, Vec3 normal) {
        // Starts a little off the surface, so that a ray does not hit the triangle it leaves from.
        const Vec3 origin = position + normal * (reach * 0.02f);
        // Near the vertical, the cross product with kUp would shrink to nothing, so another axis
        // takes its place.
        const Vec3 side = glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.99f ? kUp : kForward));
        const Vec3 up = glm::cross(side, normal);
        float cover = 0.f;
        for (const Vec3 local : directions) {
            const Vec3 direction = side * local.x + up * local.y + normal * local.z;
            // The ground counts as a hit for rays that go down. Its default of minus infinity
            // clamps to the full reach, which covers nothing.
            const float toGround =
                direction.y < 0.f ? std::clamp((ground - origin.y) / direction.y, 0.f, reach) : reach;
            const auto hit = caster.cast(origin, direction, toGround);
            const float nearness = (hit ? hit->distance : toGround) / reach;
            // Cover fades with the square of the distance: a hit at half the reach counts 0.75,
            // one at the full reach nothing.
            cover += (1.f - nearness * nearness) * (hit && hit->fromBehind ? kBuriedCover : 1.f);
        }
        return clamp01(1.f - strength * cover / static_cast<float>(directions.size()));
    };

    std::map<std::array<int, 6>, float> known;
    forEachCorner(surface, [&](Corner& corner) {
        const Vec3 normal = directionOf(corner.normal);
        const glm::ivec3 place(glm::round(corner.position * (200.f / reach)));
        const glm::ivec3 facing(glm::round(normal * 8.f));
        // Corners at nearly the same place and facing share one result, which saves casting the
        // rays again and shades them alike.
        const auto [entry, isNew] =
            known.try_emplace({place.x, place.y, place.z, facing.x, facing.y, facing.z});
        if (isNew) entry->second = opennessAt(corner.position, normal);
        // Multiplies what is there, so a second occlusion darkens further.
        corner.surface.x *= entry->second;
    });
}

// A new change needs a function of this signature and an entry here.
constexpr std::pair<std::string_view, void (*)(const Node&, Surface&, float)> kChanges[] = {
    {"paint", paintRegion}, {"cut", cutRegion},       {"slice", sliceSurface}, {"taper", taper},
    {"bend", bend},         {"roughen", roughen},     {"gradient", gradient},  {"mottle", mottle},
    {"map", mapTexture},    {"occlusion", occlusion}, {"simplify", simplify},
};

}  // namespace

void applyChange(const Node& node, Surface& surface, float detail, std::optional<int> within) {
    const auto* change = std::ranges::find(kChanges, node.tag, [](const auto& entry) { return entry.first; });
    if (change == std::end(kChanges)) node.fail("a model has no element <" + node.tag + ">");

    Surface others;
    const std::string only = node.get("only", std::string());
    // Keeps the order within both groups. The part must match exactly, so triangles of parts
    // nested in it are set aside as well.
    const auto rest = std::ranges::stable_partition(surface, [&](const Triangle& triangle) {
        return (only.empty() || triangle.material == only) && (!within || triangle.part == *within);
    });
    // Copied before the erase, which ends the range they stand in. The change then gets a surface
    // of its own that it may resize or replace.
    others.assign(rest.begin(), rest.end());
    surface.erase(rest.begin(), rest.end());
    change->second(node, surface, detail);
    surface.insert(surface.end(), others.begin(), others.end());
}

}  // namespace brakmoor
