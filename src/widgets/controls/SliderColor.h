// Colours the fill of the slider on its object by its value; bind the slider's onChange to "UpdateSliderBar".
#pragma once

#include "platform/scene/Bindings.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/widgets/Slider.h"

namespace brakmoor {

class SliderColor : public Component {
public:
    void UpdateSliderBar(float val) {
        Slider& slider = *object().get<Slider>();
        slider.setValueSilently(val);
        FillImage->setColor(lerp(MinValueColor, MaxValueColor, val / slider.maxValue()));
    }

protected:
    void bind(Bindings& scene) override {
        scene.reference("fill", FillImage);
        scene.value("MinValueColor", MinValueColor);
        scene.value("MaxValueColor", MaxValueColor);
        scene.handler("UpdateSliderBar", &SliderColor::UpdateSliderBar);
    }

private:
    Handle<Image> FillImage;
    Color MaxValueColor{0.f, 1.f, 0.f};
    Color MinValueColor{1.f, 0.f, 0.f};
};

}  // namespace brakmoor
