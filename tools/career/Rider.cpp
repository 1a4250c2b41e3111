/*
 * Plays the career without a person: sets up a run as the menus would, lets the autopilot ride it
 * in steps of fixed length and reads the outcome from the game's own state. The public rides
 * choose what to race and then share one loop that lasts until the results open. The choice has to
 * be made before that loop, which starts by loading the race scene.
 */
#include "Rider.h"

#include "core/AppState.h"
#include "core/player/DataController.h"
#include "core/racing/MissionsManager.h"
#include "core/racing/RacingController.h"
#include "menus/map/MapController.h"
#include "platform/animation/Stopwatch.h"
#include "platform/base/Log.h"
#include "platform/net/Http.h"
#include "platform/scene/World.h"
#include "race/director/RunSetup.h"
#include "race_ui/results/GameOverController.h"
#include "race_ui/results/RaceResult.h"
#include "race_ui/standings/RaceEndScreen.h"
#include "widgets/navigation/RaceLaunch.h"

namespace brakmoor {
namespace {

// Seconds.
constexpr float kStep = 1.f / 60.f;
// A free ride is ended on purpose after this time by riding into something.
constexpr float kFreeRideTime = 180.f;
// The limit for other runs, so that one which never reaches its goal still ends.
constexpr float kLongestRun = 900.f;

/// How a player who has read the goal would go about it.
RidingStyle styleFor(const Mission& mission) {
    using enum RuleType;
    const auto has = [&](RuleType rule) { return mission.rules.IsRuleExist(rule); };
    // The first rule that matches decides, so the order matters for a mission with several.
    if (has(ElapsedTime)) return {.limit = 80.f, .nitro = false};
    if (has(WrongLaneTime)) return {.limit = 70.f, .nitro = false, .opposite = true};
    if (has(NearPassWhileWheelie)) return {.limit = 220.f, .nitro = false, .close = true, .wheelie = true};
    if (has(EliminatePolice)) return {};
    if (has(Distance)) return {.limit = 200.f, .nitro = false};
    return {.limit = 250.f, .nitro = false, .brake = !has(BrakeCheck), .close = true};
}

}  // namespace

// The game is built with the folder's path, so folder_ has to be declared before game_.
Rider::Rider(std::int32_t seed, float skill)
    : game_({.dataFolder = folder_.path()}, {.seed = seed}), skill_(skill) {
    for (const auto& lesson :
         {DataController::shouldDisplayTutorialForControls, DataController::shouldDisplayTutorialForHighSpeed,
          DataController::shouldDisplayTutorialForFrontLift, DataController::shouldDisplayTutorialForNitro}) {
        lesson.set(false);
    }
    // No interstitial comes up, and nothing is earned by watching.
    prefs().set("adFree", true);
    step();
    step();
}

void Rider::step() {
    finishRequests();
    game_.runtime().frame(kStep);
    // An error in the log ends the whole ride, so no result is taken from a broken run.
    if (engineLog().errorCount > 0) throw std::runtime_error("the engine logged an error");
}

void Rider::enter(const std::string& scene) {
    loadScene(scene);
    // Changes the scene without waiting for a frame, so unlockLevel can look for the map right
    // after.
    state<World>().changeScene();
}

int Rider::unlockLevel(int mapId) {
    enter("mainmenu");
    return findComponent<MapController>()->unlockLevel(mapId);
}

void Rider::rideToResults(RidingStyle style, float secondsUntilCrash) {
    enter(appState().raceSceneName());
    step();
    // Replaces whatever skill the style came with.
    style.skill = skill_;
    Autopilot pilot(style);
    Autopilot crasher({.brake = false, .crash = true});
    // The crasher takes over once the time is up. Keys are pressed before the step that acts on
    // them.
    for (const Stopwatch watch; !GameOverController::isOpen(); step()) {
        (watch.elapsed() < std::min(secondsUntilCrash, kLongestRun) ? pilot : crasher).pressKeys();
        // The standings come before the results and have to be clicked away.
        if (RaceEndScreen::isOpen()) RaceEndScreen::instance()->buttonContinueClicked();
    }
    // Otherwise keys would stay held into the next run.
    Autopilot::releaseKeys();
}

bool Rider::rideRace(int mapId, int raceId) {
    RacingController& racing = *RacingController::instance();
    racing.setCurrentMap(mapId);
    // The race is set on the current map, so the map has to be chosen first.
    racing.currentMap().currentRaceId = raceId;
    racing.currentRacingType = RacingType::NormalRacing;
    selectCurrentRace();
    rideToResults({});
    return raceResult().isWin;
}

bool Rider::rideCurrentMission() {
    const Mission& mission = *MissionsManager::instance()->GetCurrentMission();
    selectMission(mission);
    rideToResults(styleFor(mission));
    // Success shows in the career moving on: after mission 7 the current one must be 8 or later.
    return DataController::currentMissionId() > mission.id;
}

void Rider::rideForCoins() {
    chooseGameType(GameType::FreeRide);
    DataController::selectedLaneType.set(LaneType::Oneway);
    appState().setCurrentLevelType(DataController::selectedLevel());
    appState().currentWeatherType = WeatherType::Day;
    rideToResults({.close = true}, kFreeRideTime);
}

}  // namespace brakmoor
