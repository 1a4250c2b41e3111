// Places rectangles on a square sheet in rows, from the top left, as pictures are packed into one texture.
#pragma once

#include <optional>

#include "platform/base/Math.h"

namespace brakmoor {

class ShelfPacker {
public:
    explicit ShelfPacker(int side) : side_(side) {}

    /// The top left corner for a rectangle of that size in pixels, or nothing once the sheet has no room for
    /// it.
    std::optional<Size2> place(Size2 size) {
        if (cursor_.x + size.x > side_) {
            cursor_ = {0, cursor_.y + rowHeight_};
            rowHeight_ = 0;
        }
        if (cursor_.x + size.x > side_ || cursor_.y + size.y > side_) return std::nullopt;
        const Size2 corner = cursor_;
        cursor_.x += size.x;
        rowHeight_ = std::max(rowHeight_, size.y);
        return corner;
    }

private:
    int side_;
    Size2 cursor_{0};
    int rowHeight_ = 0;
};

}  // namespace brakmoor
