// A draw call's state written down in a form that holds from one run to the next: for the records of the
// states that a scene's first frames draw with, and for what the shader warmer compiled in earlier launches.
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
/// gives in `made` the state with stand-ins for its textures; `made` stays empty for a line at another
/// quality. False where the line is not one that `describeDrawState` writes, or names a shader that is not
/// there.
bool stateDescribedBy(std::string_view line, std::optional<DrawState>& made);

}  // namespace brakmoor
