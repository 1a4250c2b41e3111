/*
 * Builds translation terms from the control mode and the input at hand, then takes the part of the
 * text that fits the button or direction. steeringInstruction() starts from steeringPicture(), so
 * the words and the picture follow the same choice.
 */
#include "race_ui/lesson/LessonWords.h"

#include "core/player/DataController.h"
#include "platform/input/Input.h"
#include "platform/text/Localization.h"

namespace brakmoor {
namespace {

/// A term with two instructions has a "*" between them.
std::string partOf(const std::string& term, bool second) {
    const auto parts = split(translate(term), '*');
    return std::string(second ? parts.back() : parts.front());
}

std::string_view keysOrPad() {
    return input().hasGamepad ? "pad" : "keys";
}

}  // namespace

std::string instructionFor(TutorialButtons button) {
    const bool isPedal = button == TutorialButtons::GAS || button == TutorialButtons::BRAKE;
    // The brake in joystick mode with a gamepad uses the second part of "tutorialcontrols_pad".
    std::string term = isPedal ? "tutorialcontrols" : "tutorialstunts";
    if (DataController::controlMode() == ControlMode::JOYSTICK) term.append("_").append(keysOrPad());
    return partOf(term, button == TutorialButtons::BRAKE || button == TutorialButtons::FRONTLIFT);
}

std::string_view steeringPicture() {
    const ControlMode mode = DataController::controlMode();
    if (mode == ControlMode::STEERING_WHEEL) return "wheel";
    if (mode == ControlMode::BUTTONS) return "buttons";
    // Gyro without a tilt sensor ends up at "keys", as joystick mode does.
    return mode == ControlMode::GYRO && input().hasTiltSensor() ? "phone" : "keys";
}

std::string steeringInstruction(int direction) {
    const std::string_view picture = steeringPicture();
    // Only the words tell a gamepad from keys: the picture "keys" can lead to "steerbypad".
    const std::string_view way = picture == "phone" ? "rotation" : picture == "keys" ? keysOrPad() : picture;
    return partOf(std::string("steerby").append(way), direction < 0);
}

}  // namespace brakmoor
