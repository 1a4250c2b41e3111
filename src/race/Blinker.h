// The second of flickering after a crash, for bikes and for traffic.
#pragma once

namespace brakmoor {

struct Blinker {
    static constexpr float singleblinkDuration = 0.1f;
    static constexpr float invulnerableDuration = 1.f;

    float currentBlinkDuration = 0.f;
    float totalBlinkDuration = 0.f;
    bool shown = true;

    /// True when `shown` has changed.
    bool advance(float step) {
        const bool flips = currentBlinkDuration > singleblinkDuration;
        if (flips) {
            shown = !shown;
            currentBlinkDuration = 0.f;
        }
        currentBlinkDuration += step;
        totalBlinkDuration += step;
        return flips;
    }
    bool isOver() const { return totalBlinkDuration >= invulnerableDuration; }
};

}  // namespace brakmoor
