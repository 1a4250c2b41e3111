// Loose triangles: what shapes make and changes work on, before they are welded into meshes.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/markup/Node.h"

namespace brakmoor {

/// Corners closer than this are the same point.
constexpr float kWeldDistance = 2e-5f;

struct Corner {
    Vec3 position{0.f};
    Vec3 normal{0.f};
    Vec2 uv{0.f};
    Vec4 color{1.f};
    /// Openness to the sky, gloss, metalness, glow.
    Vec4 surface{1.f, 0.f, 0.f, 0.f};
    /// On a card, the way from its upright axis to the corner, which the shader turns to face the camera.
    Vec3 offset{0.f};
    bool onCard = false;
};

Corner between(const Corner& from, const Corner& to, float share);

struct Triangle {
    std::array<Corner, 3> corners;
    /// Points into the recipe.
    std::string_view material;
    /// The number of the part it belongs to, or kNoPart for the one that encloses the element.
    int part = kNoPart;

    static constexpr int kNoPart = -1;

    /// Outwards, twice as long as the area.
    Vec3 areaNormal() const {
        return glm::cross(corners[1].position - corners[0].position,
                          corners[2].position - corners[0].position);
    }
    void turnOver();
};

using Surface = std::vector<Triangle>;

/// What an element says about the look of triangles; what it leaves out stays as it was.
struct Look {
    std::string_view material;
    std::optional<Color> color;
    std::optional<Vec2> uv;
    std::array<std::optional<float>, 3> glossMetalGlow;

    /// This look with the element's attributes laid over it.
    Look overlaid(const Node& node) const;
    void applyTo(Triangle& triangle) const;
};

/// Skips a triangle without area.
void addTriangle(Surface& surface, const Triangle& triangle);
/// Joins rows of equally many points; the texture coordinates run from 0 to 1 along and across them.
void addGrid(Surface& surface, const std::vector<std::vector<Vec3>>& rows);

/// Turns the surface inside out if it faces its own middle.
void faceOutwards(Surface& surface);
/// Averages the normals of faces that meet at less than `creaseAngle`.
void smoothNormals(Surface& surface, float creaseAngle);
void transform(Surface& surface, const Mat4& matrix);
Bounds boundsOf(const Surface& surface);

}  // namespace brakmoor
