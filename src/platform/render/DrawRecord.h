// The states that a scene's first frames draw with, written down in a form that holds from one run to the
// next, so that the shader warmer can have them compiled before that scene is first loaded.
//
// A line names the program by its shader and switches and each texture it samples by its kind; the rest is
// the state itself. A driver compiles for exactly that, and so a stand-in texture of the same kind will do.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/DrawState.h"

namespace brakmoor {

/// Nothing where its program or one of its textures is not the game's own.
std::optional<std::string> describeDrawState(const DrawState& state);

/// For a line at the quality that the shaders are compiled for now: compiles its program if need be and
/// notes the state with stand-ins for its textures, for the warmer's next flush. Other lines are skipped.
/// False where the line is not one that `describeDrawState` writes, or names a shader that is not there.
bool noteDescribedState(std::string_view line);

}  // namespace brakmoor
