// Uploads the queued analytics records in batches, and keeps them on disk until the server has them.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace brakmoor {

class EventPump : public Component {
public:
    /// Compact JSON texts, oldest first.
    std::vector<std::string> eventLog;

    /// Limits how many of the engine's log messages become events; false when this one is too many.
    bool takeLogToken();

protected:
    void awake() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override { save(); }

private:
    static constexpr float kFirstTokens = 50.f;

    Routine APIRequest();
    void save() const;

    /// The batch under way; empty between uploads.
    std::vector<std::string> inFlight_;
    float initialPushInterval_ = 0.f;
    float lastPush_ = 0.f;
    float debugLogTokens_ = kFirstTokens;
};

}  // namespace brakmoor
