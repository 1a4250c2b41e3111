/*
 * Collects earned achievements in a list shared by the process and reports them on request.
 * Reporting does not empty the list, so each later call sends all of them again.
 */
#include "core/player/Achievements.h"

#include <fmt/core.h>

#include "core/settings/Config.h"
#include "platform/Process.h"
#include "platform/services/GameService.h"

namespace brakmoor::Achievements {
namespace {

constexpr double kCompletePercent = 100.0;

struct Pending {
    std::vector<std::string> ids;
};

}  // namespace

void prepareAchievementForUnlock(const std::string& id) {
    auto& ids = state<Pending>().ids;
    // Goals may be reached repeatedly, and each id is to be listed once.
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

void prepareReached(std::string_view family, double value, std::initializer_list<int> goals) {
    for (const int goal : goals) {
        // Every goal is tested, not just the highest: a value of 60 with goals 10, 50 and 100
        // prepares the first two.
        if (value >= goal)
            prepareAchievementForUnlock(config().achievements.at(fmt::format("{}_{}", family, goal)));
    }
}

void unlockPendingAchievements() {
    GameService* games = findService<GameService>();
    if (!games || !games->isSignedIn()) return;
    for (const std::string& id : pendingAchievements()) {
        games->reportProgress(id, kCompletePercent);
    }
}

const std::vector<std::string>& pendingAchievements() {
    return state<Pending>().ids;
}

}  // namespace brakmoor::Achievements
