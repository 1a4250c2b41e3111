// A value between two ends, set by dragging from side to side. Its `fill` is filled by the value's share, and
// its `handle` stands at that share of the handle's parent.
#pragma once

#include "platform/ui/widgets/Widget.h"

namespace brakmoor {

class Image;

class Slider : public Widget {
public:
    Event<float> changed;

    float value() const { return value_; }
    float minValue() const { return range_.x; }
    float maxValue() const { return range_.y; }
    /// Kept within the range; a change is reported.
    void setValue(float value);
    void setValueSilently(float value);
    void setMaxValue(float maximum);

    void pointerDown(const Pointer& pointer) override { drag(pointer); }
    bool takesDrags() const override { return true; }
    void drag(const Pointer& pointer) override;

protected:
    void bind(Bindings& scene) override;
    void awake() override { setValueSilently(value_); }
    void update() override;

private:
    Vec2 range_{0.f, 1.f};
    /// Values are multiples of it, unless it is 0.
    float step_ = 0.f;
    float value_ = 0.f;
    Handle<Image> fill_;
    Handle<RectTransform> handle_;
    Action onChange_;
};

}  // namespace brakmoor
