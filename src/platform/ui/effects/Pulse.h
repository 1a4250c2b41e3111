// Keeps a rectangle breathing, bobbing or turning to draw the eye. Like Appear, which it cannot share an
// object with, it leaves the object's place alone.
#pragma once

#include "platform/ui/RectTransform.h"

namespace brakmoor {

class Pulse : public RectPart {
protected:
    void bind(Bindings& scene) override;
    void update() override;

private:
    /// How it looks at the far end of each swing.
    Flourish peak_;
    /// Seconds of real time.
    float period_ = 1.2f;
    /// Degrees a second, anticlockwise.
    float spin_ = 0.f;
};

}  // namespace brakmoor
