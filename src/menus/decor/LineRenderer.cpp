/*
 * Turns a list of points into quads for a line of the given thickness and paints them one by one.
 * bind reads the points and the style from the scene. trace rebuilds quads_ from them on each call
 * and draw paints the result, so the returned list holds only until the next trace.
 */
#include "menus/decor/LineRenderer.h"

#include "platform/scene/Bindings.h"

namespace brakmoor {
namespace {

constexpr float kCapLength = 24.f;

// Steps from the end along the line: from (0, 0) towards (100, 0) it gives (24, 0).
Vec2 capPoint(Vec2 end, Vec2 towards) {
    return end + Vec2(directionOf(Vec3(towards - end, 0.f), kRight)) * kCapLength;
}

}  // namespace

void LineRenderer::bind(Bindings& scene) {
    Graphic::bind(scene);
    scene.value("texture", picture_.texture);
    scene.value("LineThickness", LineThickness);
    scene.value("relativeSize", relativeSize);
    scene.value("Margin", Margin);
    for (const Node* point : scene.node().childrenNamed("point")) {
        Points.emplace_back(point->get<float>("x"), point->get<float>("y"));
    }
}

const std::vector<LineRenderer::Quad>& LineRenderer::trace(const Rect& rect) {
    // The cap points below read a second and a last but one point, so a shorter list becomes the
    // diagonal from (0, 0) to (1, 1).
    if (Points.size() < 2) Points = {Vec2(0.f), Vec2(1.f)};
    const Vec2 scale = (relativeSize ? rect.size : Vec2(1.f)) - Margin;
    // The given points, with one more after the first and one more before the last.
    const std::size_t last = Points.size() + 1;
    // With three points P0, P1, P2, last is 4 and the indices 0 to 4 give P0, P0 moved inwards,
    // P1, P2 moved inwards, P2.
    const auto pointAt = [&](std::size_t index) {
        Vec2 point = Points[std::clamp<std::size_t>(index, 1, Points.size()) - 1];
        if (index == 1) point = capPoint(point, Points[1]);
        if (index == last - 1) point = capPoint(point, Points[Points.size() - 2]);
        // Half the margin falls on either side: a relative x of 1 in a width of 200 with a margin
        // of 20 lands at 10 + 180 = 190.
        return rect.min + Margin * 0.5f + point * scale;
    };

    quads_.clear();
    for (std::size_t index = 0; index < last; ++index) {
        const Vec2 from = pointAt(index);
        const Vec2 to = pointAt(index + 1);
        const Vec3 along = directionOf(Vec3(to - from, 0.f), kRight);
        const Vec2 side = Vec2(-along.y, along.x) * LineThickness * 0.5f;
        // The first segment spans the picture from 0 to 0.5 and the last from 0.5 to 1. Those
        // between stay at 0.5, which stretches the middle column along the line.
        const float start = index == 0 ? 0.f : 0.5f;
        const float end = index + 1 == last ? 1.f : 0.5f;
        const Quad segment{{{from - side, color(), {start, 0.f}},
                            {from + side, color(), {start, 1.f}},
                            {to + side, color(), {end, 1.f}},
                            {to - side, color(), {end, 0.f}}}};
        // The joint spans the far edge of the previous segment and the near edge of this one. It
        // has to go in before the new segment, while back() is still the previous one.
        if (index > 0) quads_.push_back({quads_.back()[2], quads_.back()[3], segment[0], segment[1]});
        quads_.push_back(segment);
    }
    return quads_;
}

void LineRenderer::draw(Painter& painter, const Rect& rect) {
    for (const Quad& quad : trace(rect)) {
        painter.fan(texture() ? picture_ : painter.white(), quad);
    }
}

}  // namespace brakmoor
