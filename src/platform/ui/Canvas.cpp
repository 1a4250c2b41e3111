/*
 * Derives the scale between pixels and interface units, and keeps a canvas in the shared RectTree
 * while it is enabled.
 */
#include "platform/ui/Canvas.h"

#include "platform/Process.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/layout/RectTree.h"

namespace brakmoor {

float interfaceScale() {
    constexpr float kLeastWidth = 960.f;
    const Vec2 pixels = glm::max(screen().size, Size2(1));
    // A 720 by 720 window gives min(1, 0.75), so it measures 960 by 960 units.
    return std::min(pixels.y / kInterfaceHeight, pixels.x / kLeastWidth);
}

Vec2 interfaceSize() {
    return Vec2(screen().size) / interfaceScale();
}

void Canvas::bind(Bindings& scene) {
    scene.value("order", sortOrder_);
}

void Canvas::onEnable() {
    state<RectTree>().add(*this);
}

void Canvas::onDisable() {
    state<RectTree>().remove(*this);
}

}  // namespace brakmoor
