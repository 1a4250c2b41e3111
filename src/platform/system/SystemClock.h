// The device's own clock.
#pragma once

#include "platform/system/Clock.h"

namespace brakmoor {

/// Trusted time is the moment the machine booted plus its uptime, which no setting can change. That moment
/// is noted in the data folder, so it holds across runs; after the next boot the device is believed again.
class SystemClock final : public Clock {
public:
    explicit SystemClock(const std::string& folder);

    UtcTime deviceTime() override;
    UtcTime trustedTime() override;
    std::chrono::seconds zoneOffset(UtcTime at) override;

private:
    UtcTime bootTime_;
};

}  // namespace brakmoor
