/*
 * Reads colour and material from markup, hands out setters for animated tracks, and asks for a new
 * layout when content that sets the size has changed.
 */
#include "platform/ui/graphics/Graphic.h"

#include "platform/scene/Bindings.h"

namespace brakmoor {

void Graphic::bind(Bindings& scene) {
    if (Color color; scene.value("color", color)) setColor(color);
    if (std::string shader; scene.value("shader", shader)) material_ = std::make_shared<Material>(shader);
}

Animatable::Setter Graphic::animatedProperty(std::string_view name) {
    if (name == "alpha") return [this](Vec4 value) { setAlpha(value.x); };
    if (name == "color") return [this](Vec4 value) { setColor({value.r, value.g, value.b, value.a}); };
    return {};
}

void Graphic::contentChanged() {
    const Vec2 size = rectTransform().rules().size;
    // With both lengths fixed, the content cannot alter the rectangle, so nothing is asked for.
    if (object().isActive() && (size.x == kAuto || size.y == kAuto)) rectTransform().editRules();
}

}  // namespace brakmoor
