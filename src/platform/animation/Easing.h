// The ways a movement can speed up and slow down.
#pragma once

namespace brakmoor {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    OutElastic,
};

/// How far the movement has come (0 to 1, beyond for those that overshoot) at a share of its time.
float eased(Ease ease, float share);

}  // namespace brakmoor
