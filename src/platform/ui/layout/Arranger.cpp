/*
 * Sizes and places a tree of rectangles, one axis after the other. For each axis, measure climbs
 * from the leaves and stores in wanted_ what every rectangle would like; arrange then descends
 * from the root and hands out the real room. Children in a flow share the padded inside of their
 * parent, while floating ones, and those of a parent without a flow, hang on anchors in the whole
 * of it. Both ways end in place, which writes the child's size and origin.
 */
#include "platform/ui/layout/Arranger.h"

#include "platform/ui/graphics/Graphic.h"

namespace brakmoor {
namespace {

auto flowing(const RectTransform& rect) {
    return std::views::filter(rect.children(),
                              [](const RectTransform* child) { return !child->rules().floating; });
}

int countFlowing(const RectTransform& rect) {
    return static_cast<int>(std::ranges::distance(flowing(rect)));
}

/// The length of `count` things with gaps between them.
float lineUp(int count, float length, float gap) {
    // Three things of 10 with gaps of 2 take 34. A length of 0 gives the gaps alone, and a count
    // of 0 gives 0.
    return count * length + std::max(count - 1, 0) * gap;
}

}  // namespace

void Arranger::layOut(RectTransform& root, Vec2 size) {
    root.rules_.pivot = Vec2(0.f);
    root.size_ = size;
    // The order is fixed: measuring heights reads the widths that the first round has set.
    for (const Arranger arranger : {Arranger(0), Arranger(1)}) {
        arranger.measure(root);
        arranger.arrange(root);
    }
}

float Arranger::shareBelow(Align align) const {
    // The y axis points up, so Start means the top there and leaves all spare room below, a share
    // of 1, while on the x axis it is 0. Whatever is neither Start nor End is centred.
    if (align != Align::Start && align != Align::End) return 0.5f;
    return (align == Align::Start) == (axis_ == 0) ? 0.f : 1.f;
}

float Arranger::outerLength(const RectTransform& child) const {
    return std::max(child.wanted_[axis_], child.rules_.minSize[axis_]) + child.rules_.margin.sum()[axis_];
}

bool Arranger::givesWay(const RectTransform& child) const {
    // A fixed length never gives way; one left to the content does, if it belongs to a flow or to
    // a graphic that shrinks.
    const bool holdsText = child.rules_.flow != Flow::None || (child.graphic_ && child.graphic_->shrinks());
    return holdsText && child.rules_.size[axis_] == kAuto;
}

void Arranger::measure(RectTransform& rect) const {
    // Children go first, since measureFlow adds up their wanted lengths.
    for (RectTransform* child : rect.children_) {
        measure(*child);
    }
    const LayoutRules& rules = rect.rules_;
    float wanted = rules.size[axis_];
    if (wanted == kAuto && rules.flow != Flow::None) {
        wanted = measureFlow(rect);
    } else if (wanted == kAuto && rect.graphic_) {
        // For a width, the height is known only if the rules fix it; for a height, the width is
        // already laid out.
        wanted = rect.graphic_->preferredLength(axis_, axis_ == 0 ? rules.size.y : rect.size_.x);
    }
    // kAuto stays unclamped, because the placing steps test for it.
    if (wanted != kAuto) wanted = std::clamp(wanted, rules.minSize[axis_], rules.maxSize[axis_]);
    rect.wanted_[axis_] = wanted;
}

float Arranger::measureFlow(const RectTransform& rect) const {
    const LayoutRules& rules = rect.rules_;
    const int count = countFlowing(rect);
    float length = 0.f;
    if (rules.flow == Flow::Grid) {
        if (rules.cell[axis_] == 0.f) return kAuto;
        // Rows are rounded up: 7 children in 3 columns make (7 + 2) / 3 = 3.
        const int cells = axis_ == 0 ? rules.columns : (count + rules.columns - 1) / rules.columns;
        length = lineUp(cells, rules.cell[axis_], rules.gap[axis_]);
    } else if (runsAlong(rules.flow)) {
        length = lineUp(count, 0.f, rules.gap[axis_]);
        for (const RectTransform* child : flowing(rect)) {
            length += outerLength(*child);
        }
    } else {
        for (const RectTransform* child : flowing(rect)) {
            length = std::max(length, outerLength(*child));
        }
    }
    return length + rules.padding.sum()[axis_];
}

void Arranger::arrange(RectTransform& rect) const {
    const LayoutRules& rules = rect.rules_;
    // Children are placed relative to the pivot: with a pivot of 0.5 and a size of 100, the
    // rectangle runs from -50 to 50.
    const Span whole{-rules.pivot[axis_] * rect.size_[axis_], rect.size_[axis_]};
    const Span inside{whole.low + rules.padding.low[axis_], whole.length - rules.padding.sum()[axis_]};
    if (rules.flow == Flow::Grid) arrangeGrid(rect, inside);
    if (runsAlong(rules.flow)) arrangeAlong(rect, inside);
    for (RectTransform* child : rect.children_) {
        if (rules.flow == Flow::None || child->rules_.floating) {
            placeAnchored(*child, whole);
        } else if (rules.flow != Flow::Grid && !runsAlong(rules.flow)) {
            placeAcross(*child, inside, rules.align);
        }
        // Must follow the placing above, which sets the size that the child now divides among its
        // own children.
        arrange(*child);
    }
}

void Arranger::arrangeAlong(RectTransform& rect, Span inside) const {
    const LayoutRules& rules = rect.rules_;
    const int count = countFlowing(rect);
    float spare = inside.length - lineUp(count, 0.f, rules.gap[axis_]);
    float growth = 0.f;
    float yielding = 0.f;
    // In a room of 100 with a gap of 10, two children of 30 leave 30 to spare. With grow 1 and 2
    // they end up at 40 and 50.
    for (const RectTransform* child : flowing(rect)) {
        spare -= outerLength(*child);
        growth += child->rules_.grow;
        if (givesWay(*child)) yielding += outerLength(*child);
    }
    // Room left over goes to those that grow. A lack of room falls on them too, or else on the texts.
    const bool squeezed = growth == 0.f && spare < 0.f && yielding > 0.f;
    const float unused = growth > 0.f || squeezed ? 0.f : spare;
    const bool spread = rules.justify == Align::Spread && count > 1;
    // Three children with 30 unused get 15 more in each gap. A lone child has no gap to widen, and
    // under Spread it is centred instead.
    const float gap = rules.gap[axis_] + (spread ? unused / (count - 1) : 0.f);
    float passed =
        rules.justify == Align::Start || spread ? 0.f : unused * (rules.justify == Align::End ? 1.f : 0.5f);
    for (RectTransform* child : flowing(rect)) {
        float length = outerLength(*child);
        if (growth > 0.f) length += spare * child->rules_.grow / growth;
        // Texts give up room in proportion to their length: if 40 are lacking, texts of 90 and 30
        // shrink to 60 and 20.
        if (squeezed && givesWay(*child)) length += spare * length / yielding;
        // Rows fill from the left, columns from the top: a first child of 30 in a room of 100
        // starts at 70.
        const float low = inside.low + (axis_ == 0 ? passed : inside.length - passed - length);
        place(*child, {low, length}, kAuto, 0.5f);
        passed += length + gap;
    }
}

void Arranger::arrangeGrid(RectTransform& rect, Span inside) const {
    const LayoutRules& rules = rect.rules_;
    const int count = countFlowing(rect);
    const float gap = rules.gap[axis_];
    const int cells = axis_ == 0 ? rules.columns : (count + rules.columns - 1) / rules.columns;
    // Without a fixed cell the room is divided: 100 with 3 columns and gaps of 5 gives (100 - 10)
    // / 3 = 30.
    const float cell =
        rules.cell[axis_] > 0.f ? rules.cell[axis_] : (inside.length - lineUp(cells, 0.f, gap)) / cells;
    int index = 0;
    for (RectTransform* child : flowing(rect)) {
        const int row = index / rules.columns;
        float low = inside.low + inside.length - lineUp(row + 1, cell, gap);
        if (axis_ == 0) {
            // The last row may be short and is justified by itself: of 5 children in 3 columns, it
            // holds 2.
            const int inRow = std::min(count - row * rules.columns, rules.columns);
            const float unused = inside.length - lineUp(inRow, cell, gap);
            low = inside.low + unused * shareBelow(rules.justify) + index % rules.columns * (cell + gap);
        }
        place(*child, {low, cell}, child->rules_.size[axis_], 0.5f);
        ++index;
    }
}

void Arranger::placeAnchored(RectTransform& child, Span parent) const {
    const LayoutRules& rules = child.rules_;
    const float from = parent.low + parent.length * rules.anchorMin[axis_];
    const float length = child.wanted_[axis_];
    if (rules.stretches(axis_)) {
        const float to = parent.low + parent.length * rules.anchorMax[axis_];
        place(child, {from, to - from}, kAuto, rules.pivot[axis_]);
    } else if (length == kAuto) {
        place(child, parent, kAuto, rules.pivot[axis_]);
    } else {
        // A room without length makes the child's pivot land on the anchor itself, margins aside.
        place(child, {from, 0.f}, length, rules.pivot[axis_]);
    }
}

void Arranger::placeAcross(RectTransform& child, Span room, Align align) const {
    const LayoutRules& rules = child.rules_;
    // Stretch spares a child with a fixed length, which is then centred.
    const bool fills = rules.stretches(axis_) || (align == Align::Stretch && rules.size[axis_] == kAuto);
    const bool squeezed = givesWay(child) && outerLength(child) > room.length;
    place(child, room, fills || squeezed ? kAuto : child.wanted_[axis_], shareBelow(align));
}

void Arranger::place(RectTransform& child, Span room, float length, float share) const {
    const LayoutRules& rules = child.rules_;
    const float within = room.length - rules.margin.sum()[axis_];
    // Without a length of its own the child fills the room inside its margins, but its limits
    // still win.
    length = std::clamp(length == kAuto ? within : length, rules.minSize[axis_], rules.maxSize[axis_]);
    child.size_[axis_] = length;

    Vec3 origin = child.object().origin();
    // The origin is where the pivot lies. A child of 40 centred in a room from 0 to 100, with a
    // pivot of 0.5, gets 60 * 0.5 + 20 = 50.
    origin[axis_] =
        room.low + rules.margin.low[axis_] + (within - length) * share + rules.pivot[axis_] * length;
    if (origin != child.object().origin()) child.object().setOrigin(origin);
}

}  // namespace brakmoor
