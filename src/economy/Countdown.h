// The time left until a reward is due.
#pragma once

#include "platform/Process.h"
#include "platform/system/Clock.h"
#include "widgets/helpers/Formats.h"

namespace brakmoor {

/// Rewards are kept by the trusted clock.
inline std::string countdownTo(LocalTime due, LocalTime now = trustedLocalNow()) {
    return countdownText(std::chrono::ceil<std::chrono::seconds>(due - now));
}

/// Says yes once a second of game time, for refreshing a countdown.
class EverySecond {
public:
    bool isDue() {
        if (last_ >= frameTime().now - 1.f) return false;
        last_ = frameTime().now;
        return true;
    }

private:
    float last_ = -INFINITY;
};

}  // namespace brakmoor
