/*
 * Reads the time from one Clock, shifts it by that clock's zone offset for local times and cuts it
 * to whole seconds for timestamps.
 */
#include "platform/system/Clock.h"

#include "platform/Process.h"
#include "platform/system/SystemClock.h"

namespace brakmoor {
namespace {

Clock& currentClock() {
    Clock* provided = findService<Clock>();
    return provided ? *provided : provide<Clock>(std::make_shared<SystemClock>(dataFolder()));
}

int wholeSeconds(std::chrono::milliseconds sinceEpoch) {
    // The cast cuts towards zero, so 1999 ms gives 1. The count is then held to the range of int:
    // from 2038 on it stays at 2147483647 instead of wrapping round.
    return saturated(std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count());
}

}  // namespace

LocalTime toLocalTime(UtcTime time) {
    return LocalTime(time.time_since_epoch() + currentClock().zoneOffset(time));
}

UtcTime utcNow() {
    return currentClock().deviceTime();
}

LocalTime localNow() {
    return toLocalTime(utcNow());
}

UtcTime trustedUtcNow() {
    return currentClock().trustedTime();
}

LocalTime trustedLocalNow() {
    return toLocalTime(trustedUtcNow());
}

int utcTimestamp() {
    return wholeSeconds(utcNow().time_since_epoch());
}

int trustedUtcTimestamp() {
    return wholeSeconds(trustedUtcNow().time_since_epoch());
}

int localTimestamp() {
    return wholeSeconds(localNow().time_since_epoch());
}

}  // namespace brakmoor
