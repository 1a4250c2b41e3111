/*
 * Reads a rectangle's rules from the scene and answers where it lies and how large it is, working
 * through the shared RectTree. Enabling, disabling and editing rules tell the tree of a change;
 * questions about size or place refresh it before they read. The world-space ones build on rect,
 * which refreshes through size.
 */
#include "platform/ui/RectTransform.h"

#include "platform/Process.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/layout/RectTree.h"

namespace brakmoor {

void RectTransform::bind(Bindings& scene) {
    rules_.read(scene.node());
    size_ = glm::max(rules_.size, Vec2(0.f));
    scene.value("opacity", opacity);
    scene.value("grey", grey);
    scene.value("ignoresPointer", ignoresPointer);
    scene.value("clips", clips);
    scene.value("blocks", blocks);
}

void RectTransform::onEnable() {
    state<RectTree>().structureChanged();
}

void RectTransform::onDisable() {
    state<RectTree>().structureChanged();
}

LayoutRules& RectTransform::editRules() {
    // Told before the caller writes; later writes through a kept reference tell the tree nothing.
    state<RectTree>().layoutChanged();
    return rules_;
}

void RectTransform::setSize(Vec2 size) {
    if (size == rules_.size) return;
    editRules().size = size;
    // The rules keep a negative size as given, but this stops at zero: (-5, 20) gives (0, 20).
    size_ = glm::max(size, Vec2(0.f));
}

Vec2 RectTransform::size() const {
    state<RectTree>().refresh();
    return size_;
}

Rect RectTransform::rect() const {
    const Vec2 extent = size();
    // With a pivot of (0.5, 0.5), an extent of (100, 40) starts at (-50, -20).
    return {-rules_.pivot * extent, extent};
}

Vec2 RectTransform::positionInParent() const {
    state<RectTree>().refresh();
    return object().origin() + object().localPosition();
}

// Does not refresh the layout itself, so worldRect and toLocal do that before calling it.
Placement RectTransform::placement() const {
    const Mat4& matrix = object().worldMatrix();
    return {matrix[0], matrix[1], matrix[3]};
}

Rect RectTransform::worldRect() const {
    const Rect own = rect();
    return placement().bounds(own);
}

Vec2 RectTransform::screenPoint() const {
    return worldRect().center() * interfaceScale();
}

Vec2 RectTransform::toLocal(Vec2 worldPoint) const {
    state<RectTree>().refresh();
    return placement().reverse(worldPoint);
}

void RectTransform::centerOn(Vec2 worldPoint) {
    const Vec2 shift = worldPoint - worldRect().center();
    object().setPosition(object().position() + Vec3(shift, 0.f));
}

Animatable::Setter RectTransform::animatedProperty(std::string_view name) {
    // The setters hold a bare pointer to this rectangle and must not be called after it is gone.
    if (name == "opacity") return [this](Vec4 value) { opacity = value.x; };
    if (name == "size") return [this](Vec4 value) { setSize(value); };
    return {};
}

RectTransform& RectPart::rectTransform() const {
    if (!rect_) rect_ = object().get<RectTransform>();
    // Even this const call can add a component to the object.
    if (!rect_) rect_ = &object().add<RectTransform>();
    return *rect_;
}

void RectPart::onEnable() {
    state<RectTree>().structureChanged();
}

void RectPart::onDisable() {
    state<RectTree>().structureChanged();
}

}  // namespace brakmoor
