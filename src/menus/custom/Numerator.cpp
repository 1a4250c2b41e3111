/*
 * Steps a number up or down and lets RefreshLabel do the rest: it limits the value, writes it out,
 * switches the buttons and reports it.
 */
#include "menus/custom/Numerator.h"

#include <fmt/core.h>

#include "platform/scene/Bindings.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/Button.h"

namespace brakmoor {

void Numerator::bind(Bindings& scene) {
    scene.value("minValue", minValue);
    scene.value("maxValue", maxValue);
    scene.value("step", step);
    scene.value("unitLabel", unitLabel);
    scene.reference("label", label);
    scene.reference("buttonPlus", buttonPlus);
    scene.reference("buttonMinus", buttonMinus);
    scene.action("onChange", eventListener);
    scene.handler("Increase", &Numerator::Increase);
    scene.handler("Decrease", &Numerator::Decrease);
}

void Numerator::Increase() {
    // May overshoot for a moment: with the default range, 10 becomes 11 and RefreshLabel brings it
    // back to 10.
    value += step;
    RefreshLabel();
}

void Numerator::Decrease() {
    value -= step;
    RefreshLabel();
}

void Numerator::RefreshLabel() {
    value = std::clamp(value, minValue, maxValue);
    // The format drops idle zeros, so 5.0 reads 5; a unit goes on a second line.
    label->setText(fmt::format("{:g}{}{}", value, unitLabel.empty() ? "" : "\n", unitLabel));
    buttonPlus->interactable = value < maxValue;
    buttonMinus->interactable = value > minValue;
    // Comes last, so the listener gets the limited value, and gets it even when nothing changed.
    eventListener(value);
}

}  // namespace brakmoor
