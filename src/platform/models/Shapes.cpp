/*
 * Makes the triangles of a recipe's shape elements: findShape looks the tag up in a table of
 * makers that share one signature. Most makers sample a curve or an outline into rings of points,
 * and solidOf joins the rings to a skin and turns it outwards. Boxes and extrusions go through
 * prism, which adds flat lids; tubes and lofts can get caps from closeEnds. Panels, cards and
 * grounds are open sheets that do without solidOf. The level of detail comes in through detailed,
 * which scales the number of steps.
 */
#include "platform/models/Shapes.h"

#include "platform/base/Noise.h"
#include "platform/models/Outline.h"
#include "platform/models/Spline.h"

namespace brakmoor {
namespace {

using Ring = std::vector<Vec3>;
using Rows = std::vector<Ring>;

constexpr int kDomeSteps = 3;

float share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

// All rows must have equally many points. Turning the finished skin outwards frees the makers from
// minding which way their rows run.
Surface solidOf(const Rows& rows) {
    Surface surface;
    addGrid(surface, rows);
    faceOutwards(surface);
    return surface;
}

Outline requireOutline(const Node& node, float detail) {
    Outline outline = readOutline(node, detail);
    if (outline.empty()) node.fail("needs an outline, a rect or a circle");
    return outline;
}

/// A figure of half-width and half-height 1 between a circle (`square` 2) and a square.
Outline superellipse(int segments, float square) {
    // The exponent is 1 for a circle (`square` 2); at 4 it is 0.5 and takes 0.707 out to 0.841.
    // Tiny values are set to zero because sin(pi) comes out as about 1e-7, and its root of 3e-4
    // would lie off the middle.
    const auto bulged = [&](float value) {
        return std::abs(value) < 1e-5f ? 0.f : std::copysign(std::pow(std::abs(value), 2.f / square), value);
    };
    Outline outline;
    for (int segment = 0; segment < segments; ++segment) {
        const float angle = 2.f * kPi * share(segment, segments);
        outline.emplace_back(bulged(std::sin(angle)), -bulged(std::cos(angle)));
    }
    return outline;
}

/// The closed ring of a figure's points, each put somewhere by `place`.
template <class Place>
Ring ringOf(const Outline& outline, Place place) {
    Ring ring;
    std::ranges::transform(outline, std::back_inserter(ring), place);
    // The end is an exact copy of the start, so the skin closes without a gap. The outline must
    // not be empty.
    ring.push_back(ring.front());
    return ring;
}

/// The rows that close a ring, from the ring outwards; the middle stands out by `bulge`.
Rows capOf(const Ring& ring, Vec3 bulge, float detail) {
    Bounds bounds;
    for (const Vec3 point : ring) {
        bounds.include(point);
    }
    // A flat cap is one row drawn together in the middle. A dome of 3 steps has widths 0.87, 0.5
    // and 0 at heights 0.5, 0.87 and 1 of the bulge. The ring itself is left out, as it is among
    // the rows already.
    const int steps = bulge == Vec3(0.f) ? 1 : detailed(kDomeSteps, detail, 2);
    Rows rows;
    for (int step = 1; step <= steps; ++step) {
        const float angle = 0.5f * kPi * share(step, steps);
        // The cosine of a quarter turn is not quite zero in floats; an exact zero makes the last
        // row meet in one point.
        const float width = step == steps ? 0.f : std::cos(angle);
        Ring& row = rows.emplace_back();
        for (const Vec3 point : ring) {
            row.push_back(bounds.center() + (point - bounds.center()) * width + bulge * std::sin(angle));
        }
    }
    return rows;
}

void closeEnds(Rows& rows, Vec3 startBulge, Vec3 endBulge, float detail) {
    // Both caps are made before either goes in, because the first insert changes what rows.front()
    // is. The start cap goes in backwards, so that the rows run from tip to tip.
    const Rows start = capOf(rows.front(), startBulge, detail);
    const Rows end = capOf(rows.back(), endBulge, detail);
    rows.insert(rows.begin(), start.rbegin(), start.rend());
    rows.insert(rows.end(), end.begin(), end.end());
}

/// `profile` is (radius, height). The arc starts at the top of the figure seen along the axis.
Rows revolved(const std::vector<Vec2>& profile, Axis axis, int segments, Vec2 arc = {0.f, 360.f}) {
    // A full turn ends on segment 0 again, so that the last point is exactly the first. Any other
    // arc gets its own end point and stays open at its two sides.
    const bool whole = arc.y - arc.x == 360.f;
    Rows rows;
    for (const Vec2 point : profile) {
        Ring& ring = rows.emplace_back();
        for (int segment = 0; segment <= segments; ++segment) {
            const float angle =
                lerp(arc.x, arc.y, share(whole ? segment % segments : segment, segments)) * kDegToRad;
            ring.push_back(inSpace(axis, Vec2(std::sin(angle), std::cos(angle)) * point.x, point.y));
        }
    }
    return rows;
}

void addFlat(Surface& surface, Outline outline, Axis axis, float depth, float facing) {
    // The last section of a rounded box has each corner's points in one spot; dropping the repeats
    // leaves triangulate a plain rectangle. Only exactly equal neighbours are found.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    Bounds bounds;
    for (const Vec2 point : outline) {
        bounds.include(Vec3(point, 0.f));
    }
    for (const auto& points : triangulate(outline)) {
        Triangle triangle;
        for (int index = 0; index < 3; ++index) {
            const Vec2 within = (points[index] - Vec2(bounds.min)) / Vec2(bounds.size());
            triangle.corners[index] = {.position = inSpace(axis, points[index], depth),
                                       .uv = {within.x, 1.f - within.y}};
        }
        if (depthOf(axis, triangle.areaNormal()) * facing < 0.f) triangle.turnOver();
        addTriangle(surface, triangle);
    }
}

/// Walls through the outlines at their rising depths, with a lid at either end.
Surface prism(const std::vector<std::pair<Outline, float>>& levels, Axis axis) {
    // The first level's lid faces down the axis and the last one's up, which is why the depths
    // must rise. The lids are triangulated because capOf's rows, drawn to the middle, would cross
    // the notches of a concave outline. Every outline needs equally many points.
    Rows rows;
    for (const auto& level : levels) {
        rows.push_back(ringOf(level.first, [&](Vec2 point) { return inSpace(axis, point, level.second); }));
    }
    Surface surface = solidOf(rows);
    addFlat(surface, levels.front().first, axis, levels.front().second, -1.f);
    addFlat(surface, levels.back().first, axis, levels.back().second, 1.f);
    return surface;
}

Vec2 readRange(const Node& node) {
    const auto range = node.get<Vec2>("range");
    return {std::min(range.x, range.y), std::max(range.x, range.y)};
}

Surface box(const Node& node, float detail) {
    const Vec3 half = node.get<Vec3>("size") * 0.5f;
    // Kept just under the smallest half-size, so that the lids do not shrink to nothing: a unit
    // cube with `round` 0.8 gets 0.495.
    const float radius = std::min({node.get("round", 0.f), half.x, half.y, half.z}) * 0.99f;
    const int steps = detailed(node.get("segments", 2), detail);
    const int points = radius > 0.f ? steps + 1 : 1;
    // The section at that step of the rounding towards the front or the back.
    const auto level = [&](int step, float side) {
        const float angle = 0.5f * kPi * share(step, steps);
        // Exactly zero at the last step, or addFlat would not see the corner points as repeats.
        const float reach = step == steps ? 0.f : radius * std::cos(angle);
        Outline outline;
        for (int quarter = 0; quarter < 4; ++quarter) {
            const Vec2 middle = (Vec2(half) - radius) * Vec2(quarter % 3 == 0 ? 1 : -1, quarter < 2 ? 1 : -1);
            for (int point = 0; point < points; ++point) {
                const float around = 0.5f * kPi * (static_cast<float>(quarter) + share(point, steps));
                outline.push_back(middle + Vec2(std::cos(around), std::sin(around)) * reach);
            }
        }
        return std::pair(outline, side * (half.z - radius + radius * std::sin(angle)));
    };
    std::vector<std::pair<Outline, float>> levels;
    for (int step = 0; step < points; ++step) {
        // Step 0 lies nearest the middle and later steps go outside it at both ends, which makes
        // the depths rise. A half-depth of 1 with radius 0.2 and 2 steps has sections at 0.8, 0.94
        // and 1 to either side.
        levels.insert(levels.begin(), level(step, -1.f));
        levels.push_back(level(step, 1.f));
    }
    return prism(levels, Axis::z);
}

Surface ellipsoid(const Node& node, float detail) {
    const int segments = detailed(node.get("segments", 12), detail, 4);
    const int steps = std::max(segments / 2, 3);
    std::vector<Vec2> profile;
    for (int step = 0; step <= steps; ++step) {
        const float angle = kPi * share(step, steps);
        profile.emplace_back(step == steps ? 0.f : std::sin(angle), std::cos(angle));
    }
    Rows rows = revolved(profile, Axis::y, segments);
    const Vec3 half = node.get<Vec3>("size") * 0.5f;
    for (Ring& ring : rows) {
        std::ranges::for_each(ring, [&](Vec3& point) { point *= half; });
    }
    return solidOf(rows);
}

Surface cylinder(const Node& node, float detail) {
    const auto radius = node.get<float>("radius");
    const float top = node.get("top", radius);
    const auto range = node.get<Vec2>("range");
    const float bevel = node.get("bevel", 0.f);
    // Points from the first end towards the second, as the range may run either way: (2, 0) with a
    // bevel of 0.1 has its edges at 1.9 and 0.1.
    const float inwards = std::copysign(bevel, range.y - range.x);
    const std::vector<Vec2> profile{{0.f, range.x},
                                    {radius - bevel, range.x},
                                    {radius, range.x + inwards},
                                    {top, range.y - inwards},
                                    {std::max(top - bevel, 0.f), range.y},
                                    {0.f, range.y}};
    return solidOf(
        revolved(profile, node.get("along", Axis::y), detailed(node.get("segments", 12), detail, 5)));
}

Surface lathe(const Node& node, float detail) {
    const bool closed = node.get("closed", false);
    std::vector<Vec2> profile;
    for (const Knot& knot : shapeCurve(node, readKnots(node, "profile", 2), detail, {.closed = closed})) {
        profile.emplace_back(knot[0], knot[1]);
    }
    // shapeCurve does not repeat the first point of a closed curve, so the last stretch needs it.
    if (closed) profile.push_back(profile.front());
    return solidOf(revolved(profile, node.get("along", Axis::y),
                            detailed(node.get("segments", 16), detail, 5),
                            node.get("arc", Vec2(0.f, 360.f))));
}

/// A lathe's outline, flat, for something seen from afar that looks the same from every side: the shader
/// turns it about its upright axis to face the camera.
Surface card(const Node& node, float detail) {
    std::vector<Vec2> profile;
    for (const Knot& knot : shapeCurve(node, readKnots(node, "profile", 2), detail, {})) {
        profile.emplace_back(std::abs(knot[0]), knot[1]);
    }
    const auto corner = [](Vec2 point, float side) {
        // The offset is kept on its own besides being in the position, so that the point on the
        // axis can be had back as position minus offset.
        const Vec3 offset(side * point.x, 0.f, 0.f);
        return Corner{.position = Vec3(0.f, point.y, 0.f) + offset,
                      .normal = kForward,
                      .offset = offset,
                      .onCard = true};
    };
    Surface surface;
    for (std::size_t index = 1; index < profile.size(); ++index) {
        const Vec2 from = profile[index - 1];
        const Vec2 to = profile[index];
        const Corner quad[] = {corner(from, -1.f), corner(from, 1.f), corner(to, 1.f), corner(to, -1.f)};
        // Where the outline touches the axis, two corners of the quad coincide. Leaving out that
        // half avoids a triangle without area, so a tip takes one triangle.
        if (from.x > 0.f) surface.push_back({{quad[0], quad[1], quad[2]}});
        if (to.x > 0.f) surface.push_back({{quad[0], quad[2], quad[3]}});
    }
    return surface;
}

Surface extrusion(const Node& node, float detail) {
    const Outline outline = requireOutline(node, detail);
    const Vec2 range = readRange(node);
    // Beyond half the depth the two bevels would pass through each other and the depths would no
    // longer rise.
    const float bevel = std::min(node.get("bevel", 0.f), (range.y - range.x) * 0.5f);
    const int steps = bevel > 0.f ? detailed(2, detail) : 0;
    std::vector<std::pair<Outline, float>> levels;
    // Step 0 is the full outline, set in by the bevel; the last step is the end face, shrunk by
    // the bevel. A bevel of 0.2 in 2 steps shrinks by 0, 0.06 and 0.2 at insets of 0.2, 0.06 and
    // 0. Without a bevel there is one level per end.
    for (int step = 0; step <= steps; ++step) {
        const float angle = 0.5f * kPi * share(step, std::max(steps, 1));
        const Outline level = shrunk(outline, bevel * (1.f - std::cos(angle)));
        const float inset = bevel * (1.f - std::sin(angle));
        levels.emplace(levels.begin(), level, range.x + inset);
        levels.emplace_back(level, range.y - inset);
    }
    return prism(levels, node.get("along", Axis::z));
}

Surface panel(const Node& node, float detail) {
    Surface surface;
    addFlat(surface, requireOutline(node, detail), node.get("along", Axis::z), node.get("at", 0.f), 1.f);
    return surface;
}

enum class TubeEnds { flat, round, open };

Surface tube(const Node& node, float detail) {
    // A swept outline is taken at its own size; the tube's `smooth` and `round` shape it too.
    Outline section = readOutline(node, detail);
    // A swept outline brings its size along, so each path point's fourth number is then a scale
    // that defaults to 1. The built-in section has radius 1, so there the same number is the
    // radius.
    const float radius = section.empty() ? node.get("radius", 0.01f) : 1.f;
    if (section.empty())
        section = superellipse(detailed(node.get("segments", 8), detail, 4), node.get("square", 2.f));
    const float aspect = node.get("aspect", 1.f);
    const bool closed = node.get("closed", false);
    const Knots path = shapeCurve(node, readKnots(node, "path", 3, {radius}), detail, {3, closed});

    const int count = static_cast<int>(path.size());
    const auto pointAt = [&](int index) {
        // An open path repeats its end points here, so the missing stretch at either end comes out
        // as zero in directionAt and the other one decides alone.
        const Knot& knot = path[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
        return Vec3(knot[0], knot[1], knot[2]);
    };
    const auto directionAt = [&](int index) {
        const Vec3 before = directionOf(pointAt(index) - pointAt(index - 1), Vec3(0.f));
        const Vec3 after = directionOf(pointAt(index + 1) - pointAt(index), Vec3(0.f));
        // Where the path turns back by more than 120 degrees, a ring across the mean of the two ways would
        // pinch the tube to a line (a letter's bar drawn out and back); across the way in, both keep more of
        // their width.
        if (glm::dot(before, after) < -0.5f) return before;
        return directionOf(before + after);
    };

    Rows rows;
    // A start within about 18 degrees of upright would leave kUp nearly parallel to the path, with
    // hardly a side to be had from their cross product.
    Vec3 up = node.get("up", std::abs(directionAt(0).y) > 0.95f ? kForward : kUp);
    for (int index = 0; index < count; ++index) {
        // Carrying `up` from ring to ring keeps the tube from twisting.
        const Vec3 direction = directionAt(index);
        if (index > 0) up = rotationBetween(directionAt(index - 1), direction) * up;
        // `side` comes from the carried `up`, which is then squared against it; that takes out any
        // slant from the recipe or from rounding.
        const Vec3 side = directionOf(glm::cross(up, direction), kRight);
        up = glm::cross(direction, side);
        rows.push_back(ringOf(section, [&](Vec2 point) {
            return pointAt(index) + (side * point.x + up * point.y * aspect) * path[index][3];
        }));
    }
    const TubeEnds ends = node.get("ends", TubeEnds::flat);
    if (closed) {
        rows.push_back(rows.front());
    } else if (ends != TubeEnds::open) {
        // A flattened tube gets a flatter dome: radius 0.1 with aspect 0.5 stands out by 0.05.
        const float bulge = ends == TubeEnds::round ? std::min(aspect, 1.f) : 0.f;
        closeEnds(rows, -directionAt(0) * path.front()[3] * bulge,
                  directionAt(count - 1) * path.back()[3] * bulge, detail);
    }
    return solidOf(rows);
}

/// A loft's own section, from its right half in the unit square to a whole figure within ±1.
Outline readProfile(const Node& node, float detail) {
    Knots knots = readKnots(node, "profile", 2);
    // Goes back along the written half, so that the whole runs round in one direction. Points on
    // the axis are not doubled: (0, 0), (1, 0.5), (0, 1) gains only (-1, 0.5).
    for (std::size_t index = knots.size(); index-- > 0;) {
        if (knots[index][0] > 0.f)
            knots.push_back({{-knots[index][0], knots[index][1]}, knots[index].corner});
    }
    Outline outline;
    for (const Knot& knot :
         smoothCurve(knots, detailed(node.get("profileSmooth", 2), detail), {.closed = true})) {
        outline.emplace_back(knot[0], knot[1] * 2.f - 1.f);
    }
    return outline;
}

Surface loft(const Node& node, float detail) {
    enum Column { At, Low, High, Width, Square, Taper, Shift };
    const Axis axis = node.get("along", Axis::z);
    // A multiple of four puts points at the bottom, both sides and the top. 18 segments count as
    // 16, and a detail of 0.5 makes 8 of them.
    const int segments = 4 * detailed(node.get("segments", 16) / 4, detail, 2);
    const Outline profile = node.has("profile") ? readProfile(node, detail) : Outline();
    const Knots written =
        readKnots(node, "sections", 4, {node.get("square", 2.5f), node.get("taper", 1.f), 0.f});

    Rows rows;
    for (const Knot& section : shapeCurve(node, written, detail, {.lengths = 4}, 3)) {
        rows.push_back(
            ringOf(profile.empty() ? superellipse(segments, section[Square]) : profile, [&](Vec2 point) {
                const float height = point.y * 0.5f + 0.5f;
                // Dividing by the larger end keeps the widest place at the written width: a taper
                // of 0.8 goes from 1 at the bottom to 0.8 at the top, one of 1.25 from 0.8 to 1.
                const float narrowing = lerp(1.f, section[Taper], height) / std::max(section[Taper], 1.f);
                return inSpace(axis,
                               {section[Shift] + point.x * section[Width] * 0.5f * narrowing,
                                lerp(section[Low], section[High], height)},
                               section[At]);
            }));
    }
    // Sections may be written in either direction along the axis; this makes positive domes point
    // outwards all the same.
    const Vec3 onwards = inSpace(axis, Vec2(0.f), written.back()[At] > written.front()[At] ? 1.f : -1.f);
    const Vec2 dome = node.get("dome", Vec2(0.f));
    closeEnds(rows, -onwards * dome.x, onwards * dome.y, detail);
    return solidOf(rows);
}

Surface skin(const Node& node, float detail) {
    const bool symmetric = node.get("symmetric", false);
    std::vector<Knots> written;
    for (const Node* row : node.childrenNamed("row")) {
        Knots& knots = written.emplace_back(readKnots(*row, "points", 3));
        if (knots.size() != written.front().size()) row->fail("every row needs as many points as the first");
    }
    if (written.size() < 2) node.fail("needs two rows or more");

    // The first row says where the creases run, so that all rows get equally many points.
    std::vector<bool> creases;
    std::ranges::transform(written.front(), std::back_inserter(creases), &Knot::corner);
    std::vector<Knots> columns;
    for (std::size_t row = 0; row < written.size(); ++row) {
        Knots knots;
        // smoothCurve puts no points between two corners, so corners that differed from row to row
        // would give the rows different lengths, and the columns would not line up. Corner marks
        // in later rows are therefore passed over.
        for (std::size_t index = 0; index < creases.size(); ++index) {
            const Knot& knot = written[row][index];
            knots.push_back({knot.values, creases[index]});
            // The first point is the middle and stays single, so 3 written points become 5.
            if (symmetric && index > 0)
                knots.insert(knots.begin(), {{-knot[0], knot[1], knot[2]}, creases[index]});
        }
        knots = smoothCurve(knots, detailed(node.get("smooth", 3), detail), {.lengths = 3});
        columns.resize(knots.size());
        const bool crease = node.childrenNamed("row")[row]->get("crease", false);
        for (std::size_t index = 0; index < knots.size(); ++index) {
            // Turns the rows sideways, so that the second smoothing runs across them. A creased
            // row is a corner in every column, which keeps the columns equally long too.
            columns[index].push_back({knots[index].values, crease});
        }
    }
    Rows rows;
    for (const Knots& column : columns) {
        Ring& row = rows.emplace_back();
        for (const Knot& knot :
             smoothCurve(column, detailed(node.get("across", 3), detail), {.lengths = 3})) {
            row.emplace_back(knot[0], knot[1], knot[2]);
        }
    }
    return solidOf(rows);
}

Surface ground(const Node& node, float detail) {
    const auto size = node.get<Vec2>("size");
    const Vec2 cells = node.get("cells", Vec2(1.f));
    Knots columns;
    if (node.has("profile")) {
        columns = shapeCurve(node, readKnots(node, "profile", 2, {1.f}), detail, {});
        // The sheet is not turned outwards afterwards, so the order of the columns decides which
        // side is up.
        if (columns.front()[0] > columns.back()[0]) std::ranges::reverse(columns);
    } else {
        const int count = detailed(roundToInt(cells.x), detail);
        for (int column = 0; column <= count; ++column) {
            columns.push_back({{(share(column, count) - 0.5f) * size.x, 0.f, 1.f}});
        }
    }

    const float height = node.get("height", 0.f);
    const float wavelength = node.get("wavelength", 20.f);
    const int seed = node.get("seed", 0);
    // Rounded to whole waves so that the noise can repeat over the length: 65 with a wavelength of
    // 20 gets 3 waves. With `seamless`, the last row then lies one full period after the first,
    // and their heights match.
    const int waves = std::max(roundToInt(size.y / wavelength), 1);
    const glm::ivec3 period(0, 0, node.get("seamless", false) ? waves : 0);
    const int count = detailed(roundToInt(cells.y), detail);
    Rows rows(count + 1);
    for (int row = 0; row <= count; ++row) {
        for (const Knot& column : columns) {
            const Vec3 place(column[0] / wavelength, 0.f, share(row, count) * static_cast<float>(waves));
            // The column's third number scales the noise, so 0 keeps the written height.
            rows[row].emplace_back(column[0],
                                   column[1] + column[2] * height * fractalNoise(place, seed, 3, period),
                                   (share(row, count) - 0.5f) * size.y);
        }
    }
    Surface surface;
    addGrid(surface, rows);
    return surface;
}

constexpr std::pair<std::string_view, ShapeMaker> kShapes[] = {
    {"Box", box},   {"Ellipsoid", ellipsoid}, {"Cylinder", cylinder}, {"Lathe", lathe},
    {"Card", card}, {"Extrude", extrusion},   {"Panel", panel},       {"Tube", tube},
    {"Loft", loft}, {"Skin", skin},           {"Ground", ground},
};

}  // namespace

ShapeMaker findShape(std::string_view tag) {
    for (const auto& [name, maker] : kShapes) {
        if (name == tag) return maker;
    }
    return nullptr;
}

}  // namespace brakmoor
