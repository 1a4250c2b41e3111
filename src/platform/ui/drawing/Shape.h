// The outline of a panel: a rectangle whose corners may be round and whose sides may lean.
#pragma once

#include <vector>

#include "platform/ui/drawing/Painter.h"

namespace brakmoor {

struct Shape {
    float radius = 0.f;
    /// How far the top of the left and of the right side lies to the right of its foot.
    Vec2 slant{0.f};

    bool isPlain() const { return radius <= 0.f && slant == Vec2(0.f); }
    /// The largest upright rectangle that the outline within `rect` surely holds; empty for none.
    Rect inside(const Rect& rect) const;
    /// Replaces `path` by the anticlockwise outline within `rect`.
    void trace(const Rect& rect, std::vector<Corner>& path) const;
};

/// Replaces `path` by an anticlockwise arc of the ellipse in `rect` that ends at its top and covers that
/// share of the way round.
void traceArc(const Rect& rect, float share, std::vector<Corner>& path);

}  // namespace brakmoor
