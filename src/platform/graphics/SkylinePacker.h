// Places rectangles on a square sheet, as pictures are packed into one texture. It keeps the lower edge of
// what has been placed as steps across the sheet, and puts each rectangle as near the top as it goes, under
// the steps that it spans. So short glyphs stack up beside a tall icon, where rows as tall as their tallest
// rectangle would leave that room empty.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/base/Math.h"

namespace brakmoor {

class SkylinePacker {
public:
    explicit SkylinePacker(int side) : side_(side), steps_{{0, 0}} {}

    /// The top left corner for a rectangle of that size in pixels, or nothing once the sheet has no room for
    /// it.
    std::optional<Size2> place(Size2 size) {
        if (size.x > side_ || size.y > side_) return std::nullopt;
        // An empty one takes no room.
        if (size.x <= 0 || size.y <= 0) return Size2(0);
        std::size_t best = steps_.size();
        int bestTop = 0;
        for (std::size_t first = 0; first < steps_.size() && steps_[first].x + size.x <= side_; ++first) {
            const int top = topOver(first, size.x);
            if (top + size.y > side_) continue;
            if (best == steps_.size() || top < bestTop) {
                best = first;
                bestTop = top;
            }
        }
        if (best == steps_.size()) return std::nullopt;
        const Size2 corner(steps_[best].x, bestTop);
        cover(best, corner.x + size.x, bestTop + size.y);
        return corner;
    }

    /// The rows from the top that the placed rectangles reach down to.
    int height() const { return std::ranges::max(steps_, {}, &Step::y).y; }

private:
    /// Reaches from its x to the next step's, or to the sheet's right edge; below y the sheet is free.
    struct Step {
        int x = 0;
        int y = 0;
    };

    int endOf(std::size_t step) const { return step + 1 < steps_.size() ? steps_[step + 1].x : side_; }

    /// The lowest edge over that width from the step's start: where a rectangle there can begin.
    int topOver(std::size_t first, int width) const {
        int top = 0;
        for (std::size_t step = first; step < steps_.size() && steps_[step].x < steps_[first].x + width;
             ++step) {
            top = std::max(top, steps_[step].y);
        }
        return top;
    }

    /// Makes the edge from the step's start up to that right end lie at that y.
    void cover(std::size_t first, int right, int y) {
        const int left = steps_[first].x;
        std::size_t after = first;
        while (after < steps_.size() && endOf(after) <= right) {
            ++after;
        }
        // The step under the right end goes on beyond it at its own height.
        if (after < steps_.size() && steps_[after].x < right) steps_[after].x = right;
        steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(first),
                     steps_.begin() + static_cast<std::ptrdiff_t>(after));
        steps_.insert(steps_.begin() + static_cast<std::ptrdiff_t>(first), {left, y});
        if (first + 1 < steps_.size() && steps_[first + 1].y == y) {
            steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(first) + 1);
        }
        if (first > 0 && steps_[first - 1].y == y) {
            steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(first));
        }
    }

    int side_;
    /// From left to right.
    std::vector<Step> steps_;
};

}  // namespace brakmoor
