// A rectangle that reports what the pointer does on it: a pedal, a steering wheel, a screen to tap.
#pragma once

#include "platform/ui/widgets/Widget.h"

namespace brakmoor {

/// Its handlers may take a Vec2: the pointer's position in pixels, a drag's movement in pixels, or the
/// wheel's notches.
class PointerArea : public Widget {
public:
    void click() override { onClick_(); }
    void pointerDown(const Pointer& pointer) override;
    void pointerUp(const Pointer& pointer) override;
    bool takesDrags() const override { return static_cast<bool>(onDrag_); }
    void drag(const Pointer& pointer) override;
    bool wheel(Vec2 notches) override;

protected:
    void bind(Bindings& scene) override;

private:
    Action onDown_;
    Action onUp_;
    Action onClick_;
    Action onDrag_;
    Action onWheel_;
};

}  // namespace brakmoor
