// How the last race against others ended. Its end screen writes this, and the results screen pays by it.
#pragma once

#include "platform/Process.h"

namespace brakmoor {

struct RaceResult {
    bool isWin = false;
    bool isBonusWin = false;
    /// The coins that an online race was run for.
    int onlineStake = 0;
};

inline RaceResult& raceResult() {
    return state<RaceResult>();
}

}  // namespace brakmoor
