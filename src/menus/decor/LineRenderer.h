// A thick line through points of its rectangle. Its picture's halves are the two end caps.
#pragma once

#include "platform/ui/graphics/Graphic.h"

namespace brakmoor {

class LineRenderer : public Graphic {
public:
    using Quad = std::array<Corner, 4>;

    /// From the rectangle's lower left corner; in shares of it with `relativeSize`. In XML, <point x y/>.
    std::vector<Vec2> Points;
    float LineThickness = 2.f;
    bool relativeSize = false;
    Vec2 Margin{0.f};

    /// Null draws a plain line.
    const TexturePtr& texture() const { return picture_.texture; }

    /// The segments, and the pieces that join them.
    const std::vector<Quad>& trace(const Rect& rect);
    void draw(Painter& painter, const Rect& rect) override;

protected:
    void bind(Bindings& scene) override;

private:
    Patch picture_;
    std::vector<Quad> quads_;
};

}  // namespace brakmoor
