// The three-day season of online races: wins on each of the first four maps, and the rewards they unlock.
#pragma once

#include <array>

#include "core/Enums.h"

namespace brakmoor {

/// The wins that the three rewards of a map need.
using RewardThresholds = std::array<int, 3>;

/// 0 on a map without online rooms.
int seasonWins(LevelType map);
void countSeasonWin(LevelType map);

/// Clears wins and rewards when the season is over, and says whether it was.
bool calculateReset();

bool isRewardCollected(LevelType map, int reward);
/// True when the reward is to be paid now: it has been reached on a map with rooms, and not been taken
/// before.
bool claimReward(LevelType map, int reward, const RewardThresholds& thresholds);

/// How full the reward bar is. It leaps past each reward's mark.
float rewardBarFill(int wins, const RewardThresholds& thresholds);

}  // namespace brakmoor
