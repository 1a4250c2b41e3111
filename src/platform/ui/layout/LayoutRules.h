// How a rectangle is sized and placed, and how it arranges its children. Vectors are indexed by axis.
#pragma once

#include <string_view>

#include "platform/base/Math.h"

namespace brakmoor {

struct Node;

/// A length that comes from the content; without content, the rectangle fills its parent.
inline constexpr float kAuto = -1.f;

/// Distances from the four edges.
struct Insets {
    /// Left and bottom; right and top.
    Vec2 low{0.f};
    Vec2 high{0.f};

    Vec2 sum() const { return low + high; }
};

/// "all", "horizontal vertical" or "left top right bottom".
bool parseValue(std::string_view text, Insets& insets);

enum class Flow { None, Row, Column, Grid };
/// The start is the left or the top.
enum class Align { Start, Center, End, Stretch, Spread };

struct LayoutRules {
    /// Shares of the parent. Where the two differ, the rectangle stretches between them.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 size{kAuto};
    Vec2 minSize{0.f};
    Vec2 maxSize{INFINITY};
    Insets margin;

    /// Its share of the room left over in a row or column.
    float grow = 0.f;
    /// Placed by its anchors although its parent has a flow.
    bool floating = false;

    Flow flow = Flow::None;
    Insets padding;
    Vec2 gap{0.f};
    /// Along the flow, and across it.
    Align justify = Align::Start;
    Align align = Align::Center;
    int columns = 1;
    /// A grid's cells; they share the grid's width when theirs is 0.
    Vec2 cell{0.f};

    void read(const Node& node);
    bool stretches(int axis) const { return anchorMin[axis] != anchorMax[axis]; }
};

}  // namespace brakmoor
