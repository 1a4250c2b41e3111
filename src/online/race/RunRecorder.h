// Writes down the player's run in an online race, so that others can race against it.
#pragma once

#include "online/records/RunRecording.h"

namespace brakmoor {

class RunRecorder {
public:
    /// Forgets any earlier run.
    void begin();
    /// For good: the run no longer fits the seeded traffic, or has been sent.
    void stop() { subscriptions_.clear(); }
    bool isRecording() const { return !subscriptions_.empty(); }

    void recordTargetFinished() { record(IngameDataFinished{}); }
    const RunRecording& recording() const { return recording_; }

private:
    void record(decltype(IngameData::what) what);
    void recordData();

    RunRecording recording_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace brakmoor
