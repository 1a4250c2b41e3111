/*
 * Binds the settings that widgets share and eases the rectangle's scale and light towards its
 * hovered or pressed look, while opacity follows at once.
 */
#include "platform/ui/widgets/Widget.h"

#include "platform/Process.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {
namespace {

constexpr float kHoverLight = 0.09f;
constexpr float kPressLight = -0.15f;
/// Units by which the longer side grows or shrinks.
constexpr float kHoverGrowth = 3.f;
constexpr float kPressGrowth = -6.f;
constexpr float kFeedbackSpeed = 22.f;

}  // namespace

void Widget::bind(Bindings& scene) {
    scene.value("interactable", interactable);
    scene.value("prompt", prompt);
    scene.value("feedback", showsFeedback_);
    scene.value("dimmed", dimmed_);
}

void Widget::bindAction(Bindings& scene, std::string_view attribute, Action& action) {
    scene.action(attribute, action);
    // The address is kept, so the action must stay in place as long as the widget lives.
    actions_.push_back(&action);
}

void Widget::onDisable() {
    RectPart::onDisable();
    rectTransform().feedback = {};
}

void Widget::showFeedback() {
    Flourish& shown = rectTransform().feedback;
    shown.opacity = interactable ? 1.f : dimmed_;
    const bool pressed = showsFeedback_ && interactable && presses_ > 0;
    const bool hovered = showsFeedback_ && interactable && hovered_;
    // Light doubles as the sign that easing is still under way; at exactly 0 there is nothing to
    // do.
    if (!pressed && !hovered && shown.light == 0.f) return;

    const Vec2 size = rectTransform().size();
    const float growth = pressed ? kPressGrowth : hovered ? kHoverGrowth : 0.f;
    const float step = frameTime().realDelta * kFeedbackSpeed;
    // Growth is in units, so large and small widgets change alike: pressed, one 300 long heads for
    // 1 - 6 / 300 = 0.98.
    shown.scale = lerp(shown.scale, 1.f + growth / std::max({size.x, size.y, 1.f}), step);
    shown.light = lerp(shown.light, pressed ? kPressLight : hovered ? kHoverLight : 0.f, step);
    // Ends the easing, which would otherwise only come closer, and keeps the opacity.
    if (!pressed && !hovered && std::abs(shown.light) < 0.002f) shown = {.opacity = shown.opacity};
}

}  // namespace brakmoor
