// What a lesson says about a control, for the input that the player really has.
#pragma once

#include <string>

#include "race_ui/lesson/TutorialController.h"

namespace brakmoor {

std::string instructionFor(TutorialButtons button);
/// `direction` is 1 for right and -1 for left.
std::string steeringInstruction(int direction);
/// The name of the picture on the lesson's card: "phone", "wheel", "buttons" or "keys".
std::string_view steeringPicture();

}  // namespace brakmoor
