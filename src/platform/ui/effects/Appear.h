// Eases a rectangle in each time it is shown. Only its looks move, so it can be pointed at and tapped at
// once.
#pragma once

#include "platform/ui/RectTransform.h"

namespace brakmoor {

class Appear : public RectPart {
protected:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void update() override;

private:
    void show();

    Flourish from_{.opacity = 0.f};
    /// Seconds of real time.
    float duration_ = 0.25f;
    float delay_ = 0.f;
    float elapsed_ = 0.f;
};

}  // namespace brakmoor
