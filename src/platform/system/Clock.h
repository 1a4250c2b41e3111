// The date and the time of day, from the device or from a clock that tests and scripts move by hand.
#pragma once

#include "platform/system/Dates.h"

namespace brakmoor {

class Clock {
public:
    virtual ~Clock() = default;

    /// What the device's clock says; the player can change it.
    virtual UtcTime deviceTime() = 0;
    /// The time, with the player's changes to the device's clock taken out.
    virtual UtcTime trustedTime() = 0;
    /// Local time minus UTC.
    virtual std::chrono::seconds zoneOffset(UtcTime at) = 0;
};

// From the Clock that was provided, or else from the system's.
UtcTime utcNow();
LocalTime localNow();
LocalTime trustedLocalNow();
/// That moment on a wall clock at the player's place.
LocalTime toLocalTime(UtcTime time);

/// With the player's changes to the device's clock taken out.
UtcTime trustedUtcNow();

/// Whole seconds since 1970-01-01 00:00 UTC.
int utcTimestamp();
/// The same by the clock that the player cannot turn.
int trustedUtcTimestamp();
/// Whole seconds from 1970-01-01 00:00 to the local wall-clock time, so with the zone's offset in it.
int localTimestamp();

/// Stands still until it is moved.
class ManualClock final : public Clock {
public:
    explicit ManualClock(UtcTime start) : start_(start) {}

    /// Time really passes.
    void advance(double seconds) { elapsed_ += std::chrono::duration<double>(seconds); }
    /// The player turns the device's clock forward or back.
    void turn(std::chrono::seconds amount) { turned_ += amount; }

    UtcTime deviceTime() override { return trustedTime() + turned_; }
    UtcTime trustedTime() override {
        return start_ + std::chrono::round<std::chrono::milliseconds>(elapsed_);
    }
    std::chrono::seconds zoneOffset(UtcTime) override { return zone; }

    std::chrono::seconds zone{0};

private:
    UtcTime start_;
    std::chrono::duration<double> elapsed_{0.0};
    std::chrono::seconds turned_{0};
};

}  // namespace brakmoor
