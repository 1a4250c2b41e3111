/*
 * Parses one written draw state and notes it; success without a state means another quality.
 */
#include "platform/render/DrawRecord.h"

#include "platform/window/ShaderWarmer.h"

namespace brakmoor {

bool noteDescribedState(std::string_view line) {
    std::optional<DrawState> made;
    if (!stateDescribedBy(line, made)) return false;
    if (made) shaderWarmer().note(*made);
    return true;
}

}  // namespace brakmoor
