// A board in the garage that advertises the first of the maker's other apps, and opens it on a tap.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

class Renderer;
class TextMesh;

class BillboardController : public Component {
public:
    void updateTexture();

protected:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void update() override;

private:
    bool isTapped(Vec2 pixel) const;

    Handle<Object> billboard;
    /// A Quad: it shows the picture and takes the tap.
    Handle<Renderer> meshRenderer;
    Handle<TextMesh> textMesh;
    /// Where the pointer went down; a drag that turns the showroom is no tap.
    Vec2 pressedAt_{0.f};
};

}  // namespace brakmoor
