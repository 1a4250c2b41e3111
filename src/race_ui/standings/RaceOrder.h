// Who is where in a race: the rules of positions, finishes and eliminations, without any widget.
#pragma once

#include <string>
#include <vector>

namespace brakmoor {

struct RiderProgress {
    /// Along the road from the start.
    float kilometres = 0.f;
    /// The race time at which the rider's race ended.
    float finalTime = 0.f;
    /// 0 while the rider still races.
    int finalPos = 0;
    bool eliminated = false;

    bool raceEnded() const { return finalPos > 0; }
};

struct RaceOrder {
    /// The player is first in the list.
    std::vector<RiderProgress> riders;

    /// From 1. Riders who are level share a position; a number that a rider has ended on is skipped.
    int getRacePosition(std::size_t index) const;
    int getActiveRacerCount() const;
    /// Of riders who are level, the first in the list.
    std::size_t lastRacer() const;
    /// Fixes the rider's present position.
    void end(std::size_t index, float time);
};

/// "minutes:seconds:hundredths", two digits each.
std::string raceTimeText(float seconds);

}  // namespace brakmoor
