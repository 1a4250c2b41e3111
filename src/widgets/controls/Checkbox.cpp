/*
 * Holds an on/off state and shows it through a knob, an optional active part and an optional
 * label. A click goes through setChecked, which stores the value, redraws and then calls the
 * listener. The state read by bind is drawn in awake and not reported.
 */
#include "widgets/controls/Checkbox.h"

#include "platform/scene/Bindings.h"
#include "platform/ui/graphics/Text.h"

namespace brakmoor {
namespace {

/// The knob's place while on; it is mirrored while off.
constexpr Vec2 kKnobOffset{44.f, -2.f};

}  // namespace

void Checkbox::bind(Bindings& scene) {
    Widget::bind(scene);
    scene.optionalReference("toggleTransform", toggleTransform);
    scene.optionalReference("activeTransform", activeTransform);
    scene.optionalReference("toggleLabel", toggleLabel);
    scene.value("isChecked", isChecked_);
    bindAction(scene, "onChange", eventListener);
}

void Checkbox::setChecked(bool value) {
    // exchange stores the new value and returns the old one, so setting the same value again
    // neither redraws nor reports.
    if (std::exchange(isChecked_, value) == value) return;
    updateTogglePosition();
    eventListener(value);
}

void Checkbox::updateTogglePosition() {
    // Without a knob the active part and the label are left alone too.
    if (!toggleTransform) return;
    toggleTransform->setLocalPosition({isChecked_ ? kKnobOffset.x : -kKnobOffset.x, kKnobOffset.y, 0.f});
    if (activeTransform) activeTransform->setActive(isChecked_);
    if (toggleLabel) toggleLabel->setText(isChecked_ ? "ON" : "OFF");
}

}  // namespace brakmoor
