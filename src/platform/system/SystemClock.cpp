/*
 * Tells the device's time and a trusted time that ignores changes to the device's clock. The
 * constructor settles the moment of boot, from the note of an earlier run in the same boot or else
 * from the device's clock. From then on trustedTime only adds the uptime to it.
 */
#include "platform/system/SystemClock.h"

#include <ctime>
#include <fstream>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace brakmoor {
namespace {

using namespace std::chrono;

/// Goes on while the machine sleeps.
milliseconds uptime() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return seconds(now.tv_sec) + floor<milliseconds>(nanoseconds(now.tv_nsec));
}

/// Empty where the system does not tell one boot from another.
std::string bootId() {
    std::string id;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    return id;
}

}  // namespace

SystemClock::SystemClock(const std::string& folder) : bootTime_(deviceTime() - uptime()) {
    const auto file = std::filesystem::path(folder) / "boot-time";
    const std::string boot = bootId();
    const std::string note = readFile(file).value_or("");
    const auto fields = words(note);
    int notedSeconds = 0;
    // The note holds the boot's id and its time in seconds. If either is missing or the id
    // differs, the time computed from the device's clock stands and is noted instead.
    if (fields.size() == 2 && fields[0] == boot && parseValue(fields[1], notedSeconds)) {
        // The noted second was rounded up, so a later run's trusted time can be up to a second
        // ahead of the first run's, but not behind it.
        bootTime_ = UtcTime(seconds(notedSeconds));
    } else if (!writeFile(file,
                          fmt::format("{} {}", boot, ceil<seconds>(bootTime_).time_since_epoch().count()))) {
        logWarning("{} cannot be written.", file.string());
    }
}

UtcTime SystemClock::deviceTime() {
    return floor<milliseconds>(system_clock::now());
}

UtcTime SystemClock::trustedTime() {
    return bootTime_ + uptime();
}

seconds SystemClock::zoneOffset(UtcTime at) {
    const std::time_t moment = system_clock::to_time_t(at);
    std::tm local{};
    // tm_gmtoff counts seconds east of UTC and includes daylight saving at that moment.
    return seconds(localtime_r(&moment, &local) ? local.tm_gmtoff : 0);
}

}  // namespace brakmoor
