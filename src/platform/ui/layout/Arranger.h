// Gives every rectangle of a canvas its size and origin: first all widths, then all heights, since the
// height of a wrapped text depends on its width.
#pragma once

#include "platform/ui/RectTransform.h"

namespace brakmoor {

/// Works along one axis.
class Arranger {
public:
    static void layOut(RectTransform& root, Vec2 size);

private:
    /// A stretch of the axis, in the parent's space.
    struct Span {
        float low = 0.f;
        float length = 0.f;
    };

    explicit Arranger(int axis) : axis_(axis) {}

    void measure(RectTransform& rect) const;
    float measureFlow(const RectTransform& rect) const;
    void arrange(RectTransform& rect) const;
    void arrangeAlong(RectTransform& rect, Span inside) const;
    void arrangeGrid(RectTransform& rect, Span inside) const;
    void placeAnchored(RectTransform& child, Span parent) const;
    void placeAcross(RectTransform& child, Span room, Align align) const;
    /// `share` of the room that the child leaves lies below it.
    void place(RectTransform& child, Span room, float length, float share) const;

    bool runsAlong(Flow flow) const { return flow == (axis_ == 0 ? Flow::Row : Flow::Column); }
    float shareBelow(Align align) const;
    float outerLength(const RectTransform& child) const;
    bool givesWay(const RectTransform& child) const;

    int axis_;
};

}  // namespace brakmoor
