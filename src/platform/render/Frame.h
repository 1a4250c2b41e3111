// Drawing a whole frame: the cameras in their order, then the interface; and the settings that say how well.
#pragma once

#include "platform/graphics/Bitmap.h"

namespace brakmoor {

struct GraphicsSettings {
    /// 0..3; at 3 edges are smoothed.
    int qualityLevel = 2;
    /// Holds shaders to their cheaper forms: below 500 to those of quality 1, below 250 to those of 0.
    int shaderDetailLimit = 500;
    /// At 0 no spot light shines.
    int pixelLightCount = 1;

    /// What shaders see as QUALITY.
    int shaderQuality() const;
    /// Distances count this many times when a level of detail is chosen.
    float detailBias() const;
    /// Cameras that ask for them show models' plainer forms.
    bool plainModels() const { return qualityLevel <= 1; }
    /// The window's cameras draw with four samples to a pixel, and so do their mirrors.
    bool smoothEdges() const;
};

GraphicsSettings& graphicsSettings();

class RenderTarget;

/// Stands in for the window while edges are smoothed, made when first asked for; none while they are not.
const RenderTarget* smoothScreen();

/// Draws into the window without presenting it. Does nothing without graphics.
void drawFrame();

/// Draws the frame as things stand now and returns it; black without graphics.
Bitmap captureScreen();

}  // namespace brakmoor
