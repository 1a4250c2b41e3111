// Commands that start a run as the menus would, for scripts that are not about the menus.
#include "Player.h"
#include "core/AppState.h"
#include "core/player/DataController.h"
#include "core/racing/MissionsManager.h"
#include "core/racing/RacingController.h"
#include "platform/base/Strings.h"
#include "platform/scene/World.h"
#include "race/director/RunSetup.h"
#include "race_ui/results/GameOverController.h"
#include "services/application/ApplicationController.h"

namespace brakmoor {
namespace {

constexpr int kMostAttempts = 8;

void awaitApp(Player& player) {
    player.waitFor("the app to start", [] { return static_cast<bool>(RacingController::instance()); });
}

void enterRaceScene(Player& player) {
    frameTime().scale = 1.f;
    ApplicationController::hideBanner();
    loadScene(appState().raceSceneName());
    // At once, so that a run under way does not go on for a frame as the new game type.
    state<World>().changeScene();
    player.wait(2 * Player::kStep);
}

/// "MAP ID", with the id counted from 0, or "daily DAY".
void startRace(Player& player, const std::string& argument) {
    const auto parts = words(argument);
    if (parts.size() != 2) throw std::runtime_error("needs a map and a number");
    awaitApp(player);
    RacingController& racing = *RacingController::instance();
    const int number = roundToInt(numberArgument(parts[1]));
    if (const auto level = parseEnum<LevelType>(parts[0])) {
        racing.setCurrentMap(static_cast<int>(racing.getMapFromLevelType(*level) - racing.maps.data()));
        racing.currentMap().currentRaceId = number;
        racing.currentRacingType = RacingType::NormalRacing;
    } else if (parts[0] == "daily") {
        racing.currentBonusDay = number;
        racing.currentRacingType = RacingType::DailyRacing;
    } else {
        throw std::runtime_error("there is no such map");
    }
    selectCurrentRace();
    enterRaceScene(player);
}

void startMission(Player& player, const std::string&) {
    awaitApp(player);
    const Mission* mission = MissionsManager::instance()->GetCurrentMission();
    if (!mission) throw std::runtime_error("every mission is done");
    selectMission(*mission);
    enterRaceScene(player);
}

/// Rides the mission in that style, and again after each failure, as a player would.
void completeMission(const Commands& commands, Player& player, const std::string& style) {
    const int mission = DataController::currentMissionId();
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        if (attempt > 0) commands.at("press")(player, "restartClicked");
        commands.at("ride")(player, "600 " + style);
        player.waitFor("the results", GameOverController::isOpen);
        if (DataController::currentMissionId() > mission) return;
    }
    throw std::runtime_error("every attempt failed");
}

}  // namespace

void addLaunchCommands(Commands& commands) {
    commands["startrace"] = startRace;
    commands["startmission"] = startMission;
    commands["completemission"] = std::bind_front(completeMission, std::cref(commands));
}

}  // namespace brakmoor
