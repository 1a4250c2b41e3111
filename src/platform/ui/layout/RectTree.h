// The shown rectangles of all canvases, linked and laid out again only after something has changed.
#pragma once

#include <vector>

#include "platform/Process.h"
#include "platform/ui/RectTransform.h"

namespace brakmoor {

class Canvas;

class RectTree {
public:
    void add(Canvas& canvas);
    void remove(Canvas& canvas);
    /// A rectangle, graphic or widget came or went.
    void structureChanged() { linked_ = false; }
    /// Something wants another size or place.
    void layoutChanged() { arranged_ = false; }

    void refresh();
    /// The canvases' rectangles from the lowest up, refreshed.
    const std::vector<RectTransform*>& roots();
    /// Gives what lies in a switched-off object the sizes that it would have if it, and what holds it, were
    /// shown, so that its pictures can be painted for those sizes before it shows.
    void layOutAsShown(Object& hidden);

private:
    void link(RectTransform& rect);
    void linkChildren(const Object& object, RectTransform& holder);
    bool isLinked(const Object& object) const;

    std::vector<Canvas*> canvases_;
    std::vector<RectTransform*> roots_;
    /// Linked as if it were shown, during `layOutAsShown`.
    const Object* shownAnyway_ = nullptr;
    bool linked_ = false;
    bool arranged_ = false;
    // Looked up once: every question about a rectangle comes through `refresh`.
    const Size2& screenSize_ = screen().size;
    const unsigned& arrangement_ = state<TreeArrangement>().generation;
    Size2 arrangedFor_{0};
    unsigned linkedFor_ = 0;
};

}  // namespace brakmoor
