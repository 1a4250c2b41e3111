// The traffic of an online race. It is laid out once from the match's seed and then depends on nothing but
// the race clock, so whoever rides that seed meets the same vehicles at the same times.
#pragma once

#include "race/traffic/TrafficController.h"

namespace brakmoor {

class MultiPlayerTrafficController : public TrafficController {
public:
    void moveToStart() override;
    void makeReusable(AIController& ai) override { ai.repair(); }

private:
    /// A vehicle's stretch of its lane, in which it slowly swings to and fro. Metres.
    struct Slot {
        int lane = 0;
        float positionMin = 0.f;
        float positionMax = 0.f;
        /// Seconds.
        float sinOffset = 0.f;
        float xOffset = 0.f;
        /// The repetition of the pattern in which it is shown; none before the first frame.
        std::optional<int> repetition;
    };

    void start() override;
    void update() override;
    void place(AIController& ai, Slot& slot);

    /// One for each of the vehicles on the road.
    std::vector<Slot> slots_;
    /// Of one repetition of the pattern.
    float totalLength_ = 0.f;
    /// Metres per second.
    float globalSpeed_ = 0.f;
    float levelOffset_ = 0.f;
};

}  // namespace brakmoor
