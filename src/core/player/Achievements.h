// The achievements earned in this run of the app. They stay listed, so that one earned while signed out is
// reported by a later call.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace brakmoor::Achievements {

/// `id` is the game service's.
void prepareAchievementForUnlock(const std::string& id);
/// For each goal that `value` reaches, prepares the achievement configured as family + "_" + goal.
void prepareReached(std::string_view family, double value, std::initializer_list<int> goals);
/// Reports them all as complete, if the player is signed in.
void unlockPendingAchievements();
const std::vector<std::string>& pendingAchievements();

}  // namespace brakmoor::Achievements
