/*
 * Turns the pointer's place along the track into a value, and shows the value's share of the range
 * by the fill and the handle's anchors. The silent setter does the work; the other wraps it and
 * reports only if the stored value differs afterwards.
 */
#include "platform/ui/widgets/Slider.h"

#include "platform/scene/Bindings.h"
#include "platform/ui/graphics/Image.h"

namespace brakmoor {

void Slider::bind(Bindings& scene) {
    Widget::bind(scene);
    scene.value("range", range_);
    scene.value("step", step_);
    scene.value("value", value_);
    scene.optionalReference("fill", fill_);
    scene.optionalReference("handle", handle_);
    bindAction(scene, "onChange", onChange_);
}

void Slider::update() {
    showFeedback();
    // A track that changed its length under the finger would change the value.
    rectTransform().feedback.scale = 1.f;
}

void Slider::setValue(float value) {
    const float before = value_;
    setValueSilently(value);
    if (value_ == before) return;
    onChange_(value_);
    changed.raise(value_);
}

void Slider::setValueSilently(float value) {
    // Clamped after rounding, so the range wins over the step: with steps of 0.35 in 0..1, 1
    // rounds to 1.05 and ends as 1.
    value_ = std::clamp(step_ > 0.f ? std::round(value / step_) * step_ : value, range_.x, range_.y);
    const float share = inverseLerp(range_.x, range_.y, value_);
    if (fill_) fill_->fillAmount = share;
    if (handle_ && handle_->rules().anchorMin.x != share) {
        LayoutRules& rules = handle_->editRules();
        rules.anchorMin.x = rules.anchorMax.x = share;
    }
}

void Slider::setMaxValue(float maximum) {
    range_.y = std::max(maximum, range_.x);
    setValue(value_);
}

void Slider::drag(const Pointer& pointer) {
    // The handle's anchors are shares of this rectangle, so the pointer is measured along the same
    // one.
    const RectTransform& track =
        handle_ ? *handle_->object().parent()->getInParents<RectTransform>() : rectTransform();
    const Rect rect = track.rect();
    setValue(
        lerp(range_.x, range_.y, inverseLerp(rect.min.x, rect.max().x, track.toLocal(pointer.position).x)));
}

}  // namespace brakmoor
