// What is noted about a finished run besides its pay: personal bests, leaderboards, achievements, analytics.
#pragma once

#include <string_view>

namespace brakmoor {

/// Says whether the score is a new high score.
bool storePersonalBests();
void postLeaderboardScores();
void unlockAchievements();

/// "Won" or "Lost" for a mission or a race against rivals; otherwise empty.
std::string_view RaceResultByRaceType(bool missionCompleted);
void logRunResult(std::string_view result);

}  // namespace brakmoor
