/*
 * Links the shown rectangles of the canvases into a tree of their own and has it laid out on
 * demand. Two flags drive this: a structural change brings both linking and layout, while a layout
 * change or a new screen size brings layout alone. Changes only clear a flag, so many of them
 * between two refreshes cost one pass.
 */
#include "platform/ui/layout/RectTree.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/layout/Arranger.h"
#include "platform/ui/widgets/Widget.h"

namespace brakmoor {

void RectTree::add(Canvas& canvas) {
    // An equal order goes behind those already there: a new 5 added to 1, 5, 9 lands before the 9.
    const auto place = std::ranges::upper_bound(canvases_, canvas.sortOrder(), {}, &Canvas::sortOrder);
    canvases_.insert(place, &canvas);
    structureChanged();
}

void RectTree::remove(Canvas& canvas) {
    std::erase(canvases_, &canvas);
    structureChanged();
}

void RectTree::link(RectTransform& rect) {
    const Object& object = rect.object();
    rect.graphic_ = object.get<Graphic>();
    rect.widget_ = object.get<Widget>();
    rect.children_.clear();
    // Room for the switched-off children too, so that popups that come and go allocate nothing.
    rect.children_.reserve(static_cast<std::size_t>(object.childCount()));
    linkChildren(object, rect);
}

void RectTree::linkChildren(const Object& object, RectTransform& holder) {
    for (const Object& child : object.children()) {
        if (!isLinked(child) || child.get<Canvas>()) continue;
        if (auto* rect = child.get<RectTransform>()) {
            holder.children_.push_back(rect);
            link(*rect);
        } else {
            // An object without a rectangle adds no level: the rectangles below it become children
            // of the nearest one above.
            linkChildren(child, holder);
        }
    }
}

void RectTree::refresh() {
    if (!linked_ || linkedFor_ != arrangement_) {
        linked_ = true;
        linkedFor_ = arrangement_;
        arranged_ = false;
        roots_.clear();
        for (const Canvas* canvas : canvases_) {
            link(*roots_.emplace_back(canvas->object().get<RectTransform>()));
        }
    }
    if (arranged_ && arrangedFor_ == screenSize_) return;
    arranged_ = true;
    arrangedFor_ = screenSize_;
    for (RectTransform* root : roots_) {
        Arranger::layOut(*root, interfaceSize());
    }
}

// What holds the hidden object passes whatever its own switch says, but what lies inside it must
// be switched on itself.
bool RectTree::isLinked(const Object& object) const {
    if (object.isActive()) return true;
    // As if it and what holds it were switched on.
    return shownAnyway_ &&
           (shownAnyway_->isWithin(object) || (object.activeSelf() && object.isWithin(*shownAnyway_)));
}

void RectTree::layOutAsShown(Object& hidden) {
    const Canvas* canvas = hidden.getInParents<Canvas>();
    if (!canvas || hidden.isActive()) return;
    RectTransform& root = *canvas->object().get<RectTransform>();
    // Set only while linking, since layout then follows the links already made.
    shownAnyway_ = &hidden;
    link(root);
    shownAnyway_ = nullptr;
    Arranger::layOut(root, interfaceSize());
    // The next refresh links and lays out only what is shown; the rest keeps the sizes given here.
    structureChanged();
}

const std::vector<RectTransform*>& RectTree::roots() {
    refresh();
    return roots_;
}

}  // namespace brakmoor
