// The states that a scene's first frames draw with, handed to the shader warmer from their written form.
#pragma once

#include <string_view>

#include "platform/graphics/DrawStateText.h"

namespace brakmoor {

/// Notes the state that the line describes for the warmer's next flush, as `stateDescribedBy` makes it; a
/// line at another quality is skipped. False where the line is not one that `describeDrawState` writes.
bool noteDescribedState(std::string_view line);

}  // namespace brakmoor
