/*
 * Keeps the season's wins for each online map and the rewards they earn. Wins are counted per map,
 * claimReward marks a reward once its threshold is met, and calculateReset clears counters and
 * marks when the season is over. All of it lives in DataController's stored values; nothing is
 * cached here.
 */
#include "online/client/Season.h"

#include <fmt/core.h>

#include "core/player/DataController.h"

namespace brakmoor {
namespace {

/// In the order of the stored counters.
constexpr std::array kOnlineMaps{LevelType::Village, LevelType::Desert, LevelType::Winter, LevelType::City};

/// The stretch of the bar that leads to each reward: where it starts, and its length.
constexpr std::array<Vec2, 3> kStretches{{{0.f, 0.107f}, {0.273f, 0.267f}, {0.698f, 0.302f}}};

// A map's place in kOnlineMaps is its index in the stored counters: Village 0, Desert 1. Other
// maps give null, and so have no wins and no rewards.
const Stored<int>* counterOf(LevelType map) {
    const auto place = std::ranges::find(kOnlineMaps, map);
    return place == kOnlineMaps.end() ? nullptr
                                      : &DataController::multiplayerMapWonCounts[place - kOnlineMaps.begin()];
}

std::string rewardId(LevelType map, int reward) {
    // The map's number is part of the stored key, so renumbering LevelType would detach the marks
    // already saved.
    return fmt::format("{}_{}", static_cast<int>(map), reward);
}

}  // namespace

int seasonWins(LevelType map) {
    const Stored<int>* counter = counterOf(map);
    return counter ? std::max((*counter)(), 0) : 0;
}

void countSeasonWin(LevelType map) {
    if (const Stored<int>* counter = counterOf(map)) counter->add(1);
}

bool calculateReset() {
    // The season ends at the next reset day at the latest, however far ahead a turned clock once set it.
    const LocalTime now = trustedLocalNow();
    // Rounded up to whole seconds, so the limit is never shorter than the time that is left.
    const auto longestSeason =
        std::chrono::ceil<std::chrono::seconds>(DataController::multiplayerResetDate() - now);
    if (now <= DataController::multiplayerLastParticipateDate.within(longestSeason, now)) return false;
    for (const LevelType map : kOnlineMaps) {
        counterOf(map)->set(0);
        for (int reward = 0; reward < std::ssize(kStretches); ++reward) {
            DataController::SetMultiPlayerRewardCollected(rewardId(map, reward), false);
        }
    }
    // Moves the stored date on to the coming reset day, so the next call does not clear the new
    // season's wins.
    DataController::multiplayerLastParticipateDate.set(DataController::multiplayerResetDate());
    return true;
}

bool isRewardCollected(LevelType map, int reward) {
    return DataController::isMultiPlayerRewardCollected(rewardId(map, reward));
}

bool claimReward(LevelType map, int reward, const RewardThresholds& thresholds) {
    if (!counterOf(map) || seasonWins(map) < thresholds.at(reward) || isRewardCollected(map, reward))
        return false;
    // Only marks the reward; the true result tells the caller that this claim was the first.
    DataController::SetMultiPlayerRewardCollected(rewardId(map, reward), true);
    return true;
}

float rewardBarFill(int wins, const RewardThresholds& thresholds) {
    std::size_t next = 0;
    // Wins equal to a threshold still belong to the stretch that leads to it, which is then full.
    while (next + 1 < thresholds.size() && wins > thresholds[next]) {
        ++next;
    }
    const int reached = next == 0 ? 0 : thresholds[next - 1];
    const float share = static_cast<float>(wins - reached) / static_cast<float>(thresholds[next] - reached);
    // With thresholds 5, 10 and 20, 7 wins lie in the second stretch: share 2 / 5 = 0.4, fill
    // 0.273 + 0.267 * 0.4 = 0.38. Wins past the last threshold would exceed 1 and are clamped.
    return clamp01(kStretches[next].x + kStretches[next].y * share);
}

}  // namespace brakmoor
