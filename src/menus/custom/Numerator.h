// A number between a minus and a plus button.
#pragma once

#include "platform/scene/Action.h"

namespace brakmoor {

class Button;
class Text;

class Numerator : public Component {
public:
    /// Takes effect on the label with `RefreshLabel`.
    float value = 0.f;

    void Increase();
    void Decrease();
    /// Also reports the value.
    void RefreshLabel();

protected:
    void bind(Bindings& scene) override;
    void start() override { RefreshLabel(); }

private:
    float minValue = 0.f;
    float maxValue = 10.f;
    float step = 1.f;
    std::string unitLabel;
    Handle<Text> label;
    Handle<Button> buttonPlus;
    Handle<Button> buttonMinus;
    Action eventListener;
};

}  // namespace brakmoor
