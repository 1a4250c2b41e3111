/*
 * Works out places from the distance ridden and the places already fixed. Nothing is cached: each
 * call counts afresh, and end() freezes the result in finalPos, which later calls step over.
 */
#include "race_ui/standings/RaceOrder.h"

#include <fmt/core.h>

#include "platform/base/Math.h"

namespace brakmoor {

int RaceOrder::getRacePosition(std::size_t index) const {
    const auto isAhead = [&](const RiderProgress& other) {
        return !other.eliminated && other.kilometres > riders[index].kilometres;
    };
    int position = 1 + static_cast<int>(std::ranges::count_if(riders, isAhead));
    // If a rider has finished first and another then passes him on the road, the passer counts as
    // 1, finds 1 taken and gets 2.
    while (std::ranges::count(riders, position, &RiderProgress::finalPos) > 0) {
        ++position;
    }
    return position;
}

int RaceOrder::getActiveRacerCount() const {
    return static_cast<int>(std::ranges::count(riders, false, &RiderProgress::raceEnded));
}

std::size_t RaceOrder::lastRacer() const {
    std::size_t last = 0;
    int lastPosition = 0;
    for (std::size_t index = 0; index < riders.size(); ++index) {
        if (riders[index].eliminated || getRacePosition(index) <= lastPosition) continue;
        last = index;
        lastPosition = getRacePosition(index);
    }
    return last;
}

void RaceOrder::end(std::size_t index, float time) {
    // Call this once per rider: the second time, his own number would count as taken.
    riders[index].finalPos = getRacePosition(index);
    riders[index].finalTime = time;
}

std::string raceTimeText(float seconds) {
    // 83.456 s becomes 83456 ms and reads 01:23:45; a negative time reads as zero.
    const int milliseconds = std::max(roundToInt(seconds * 1000.f), 0);
    return fmt::format("{:02}:{:02}:{:02}", milliseconds / 60'000 % 60, milliseconds / 1000 % 60,
                       milliseconds % 1000 / 10);
}

}  // namespace brakmoor
