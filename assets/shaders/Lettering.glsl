// A sign's lettering, blended so that afar its strokes fade as they widen. It lies on its board, so it need hide
// nothing behind it, and leaves the glow drawn after it whole.
#include "SceneryDistant"
#pragma depth test
