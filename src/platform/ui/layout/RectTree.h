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

private:
    void link(RectTransform& rect);
    void linkChildren(const Object& object, RectTransform& holder);

    std::vector<Canvas*> canvases_;
    std::vector<RectTransform*> roots_;
    bool linked_ = false;
    bool arranged_ = false;
    // Looked up once: every question about a rectangle comes through `refresh`.
    const Size2& screenSize_ = screen().size;
    const unsigned& arrangement_ = state<TreeArrangement>().generation;
    Size2 arrangedFor_{0};
    unsigned linkedFor_ = 0;
};

}  // namespace brakmoor
