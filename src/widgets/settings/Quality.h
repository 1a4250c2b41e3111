// Puts a graphics quality level into effect.
#pragma once

#include "platform/render/Frame.h"

namespace brakmoor {

inline void applyQualityLevel(int level) {
    constexpr int kShaderDetailLimits[] = {200, 250, 500, 500};
    graphicsSettings().qualityLevel = std::clamp(level, 0, 3);
    graphicsSettings().shaderDetailLimit = kShaderDetailLimits[graphicsSettings().qualityLevel];
}

}  // namespace brakmoor
