// What a finished run earns.
#pragma once

namespace brakmoor {

struct RunRewards {
    /// The prize of a race, a mission or an online win; in a free run, the score's coins.
    int scoreCoins = 0;
    int raceBonusCoins = 0;
    int earnedXP = 0;
    /// For a hard custom road and for the dark; it applies to all the coins.
    float multiplier = 1.f;
    int totalCoins = 0;
};

/// From the run's final values and raceResult(). Changes nothing.
RunRewards rewardsOfRun(bool missionCompleted);

/// Credits the coins and the experience, and notes a race bonus as earned.
void payRewards(const RunRewards& rewards);

}  // namespace brakmoor
