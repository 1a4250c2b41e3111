// One line of text in the 3D scene, such as a digital gauge. Like a Quad, it faces -z.
#pragma once

#include "platform/render/MeshRenderer.h"

namespace brakmoor {

class Font;
class Texture;

/// XML: text, font, color, fontSize (in the object's units) and align (left, center or right of the object).
class TextMesh : public MeshRenderer {
public:
    enum class Side { Left, Center, Right };

    TextMesh();

    /// Cheap when the text is the same as before.
    void setText(std::string_view text);
    const std::string& text() const { return text_; }

protected:
    void bind(Bindings& scene) override;

private:
    void redraw();

    std::string text_;
    const Font* font_;
    float fontSize_ = 1.f;
    Side side_ = Side::Center;
    MaterialPtr ink_;
    /// Kept for the next text that fits it, since a gauge changes several times a second.
    std::shared_ptr<Texture> picture_;
};

}  // namespace brakmoor
