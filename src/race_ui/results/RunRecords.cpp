/*
 * Writes a finished run into the player's stored bests, the leaderboards, the achievements and the
 * analytics. The numbers come from runScore() and runState(), so those must still hold the run's
 * final values when these functions are called. RaceResultByRaceType() supplies the word from
 * which logRunResult() derives the event name and the mission number.
 */
#include "race_ui/results/RunRecords.h"

#include <fmt/core.h>

#include "core/AppState.h"
#include "core/player/Achievements.h"
#include "core/player/DataController.h"
#include "core/racing/MissionsManager.h"
#include "core/racing/RacingController.h"
#include "core/settings/Config.h"
#include "core/util/Units.h"
#include "platform/services/GameService.h"
#include "race/bike/CarController.h"
#include "race/director/RunAnalytics.h"
#include "race/director/RunScore.h"
#include "race/director/RunState.h"
#include "race_ui/results/RaceResult.h"
#include "services/analytics/QXAnalytics.h"

namespace brakmoor {
namespace {

using Player = DataController;

/// The distance leaderboard counts hundredths.
constexpr int kLeaderboardUnitsPerKm = 100;

// Each value is written as the larger of the old best and the new one: with a best of 12.5, a run
// of 9 writes 12.5 again. Game types other than these two keep no bests by map.
void storeBestsOfMap(const RunScore& score) {
    const LevelType map = appState().currentLevelType();
    if (isGameType(GameType::FreeRide)) {
        Player::setCustomRaceMaxDistance(
            map, std::max(score.finalDistance, Player::getCustomRaceMaxDistance(map)));
    } else if (isGameType(GameType::Police)) {
        Player::setPoliceRaceMaxDistance(
            map, std::max(score.finalDistance, Player::getPoliceRaceMaxDistance(map)));
        // Kept apart from the distance, so the two bests of a map may come from different runs.
        Player::setPoliceRaceMaxEliminated(
            map, std::max(score.finalEliminatedPolice, Player::getPoliceRaceMaxEliminated(map)));
    }
}

}  // namespace

bool storePersonalBests() {
    const RunScore& score = runScore();
    storeBestsOfMap(score);
    Player::highscoreForMaxDistance.set(score.finalDistance);
    Player::highscoreForSpeed.set(saturated(score.finalMaxSpeed));

    // Races and online races never set a high score; missions and free runs can.
    const bool scoreCounts = !isGameType(GameType::Racing) && !isGameType(GameType::Multiplayer);
    // Must be decided before the new value is stored, or the comparison would fail against itself.
    // Equalling the old score is not a new high score.
    const bool isHighScore = scoreCounts && wholePoints(score.finalScore) > Player::highscore();
    if (isHighScore) Player::highscore.set(wholePoints(score.finalScore));
    return isHighScore;
}

void postLeaderboardScores() {
    // Without a login the scores are dropped here, not kept for a later try.
    if (!appState().isLoggedIn) return;
    const auto post = [](const char* board, std::int64_t value) {
        service<GameService>().reportScore(value, config().leaderboards.at(board));
    };
    post("score", wholePoints(runScore().finalScore));
    post("speed", saturated(runScore().finalMaxSpeed));
    // Widened to 64 bits before the multiplication, because a large distance times 100 could
    // overflow an int.
    post("distance", std::int64_t{saturated(runScore().finalDistance)} * kLeaderboardUnitsPerKm);
}

// Each call hands over one value with its three rising goals. std::nextafter lowers the throttle
// value by the smallest float step, so exactly 20 falls just short of the goal of 20. Distance
// goals are in metres: 5.2 km becomes 5200 and reaches 5000 but not 15000.
void unlockAchievements() {
    using Achievements::prepareReached;
    const RunScore& score = runScore();
    // These three goals must be passed, not merely reached.
    prepareReached("throttle", std::nextafter(runState().carController->maxGasDuration, 0.f), {20, 50, 90});
    prepareReached("distance", metresOf(score.finalDistance), {5000, 15000, 20000});
    prepareReached("score", score.finalScore, {10000, 50000, 100000});
    prepareReached("multiplier", score.maxScoreMultiplier, {10, 30, 50});
    prepareReached("nearpasses", score.finalNearPassCount, {30, 50, 80});
    // There may be no current race, so the pointer is tested before its mode is read.
    const RaceData* race = RacingController::instance()->currentRace();
    if (race && race->raceMode == RaceMode::Timed)
        prepareReached("timed", runState().gameTime(), {80, 120, 150});
    Achievements::unlockPendingAchievements();
}

// A race goes by raceResult() and ignores the argument; a mission goes by the argument. When no
// current mission remains, as after winning the last one, even a mission gives an empty result.
std::string_view RaceResultByRaceType(bool missionCompleted) {
    if (isGameType(GameType::Racing)) return raceResult().isWin ? "Won" : "Lost";
    if (!isGameType(GameType::Missions) || !MissionsManager::instance()->GetCurrentMission()) return "";
    return missionCompleted ? "Won" : "Lost";
}

void logRunResult(std::string_view result) {
    const RunScore& score = runScore();
    const RaceData* race = RacingController::instance()->currentRace();
    // Takes a pointer to a member of RaceData and formats that field; without a current race the
    // value is empty, but the parameter is still sent.
    const auto ofRace = [race](auto field) {
        return race ? EventValue(fmt::format("{}", race->*field)) : EventValue();
    };

    EventParameters parameters;
    addBike(parameters);
    setParameter(parameters, "current_mission",
                 MissionsManager::instance()->GetCurrentMissionIDByResult(result));
    // The "distance" here is the one set for the race, not the one ridden, and prizes are likewise
    // those on offer.
    parameters.insert(parameters.end(), {{"rank", ""},
                                         {"crash_count", std::to_string(runState().crashCount)},
                                         {"race_bonus", ofRace(&RaceData::bonusCoin)},
                                         {"race_prize", ofRace(&RaceData::prizeCoin)},
                                         {"xp", ofRace(&RaceData::prizeXP)},
                                         {"near_miss", std::to_string(score.finalNearPassCount)},
                                         {"distance", ofRace(&RaceData::distance)},
                                         {"high_speed", fmt::format("{:.1f}", score.finalHighspeedDuration)},
                                         {"front_lift", fmt::format("{:.1f}", score.finalFrontliftDuration)},
                                         // The stamp then puts the player's balance in its place.
                                         {"total_coins", std::to_string(score.getFinalTotalCoins())}});
    addControls(parameters);
    // Only "Lost" logs a failure, so a free run, whose result is empty, is logged under
    // "level_success".
    QXAnalytics::LogEvent(result == "Lost" ? "level_failed" : "level_success", std::move(parameters));
}

}  // namespace brakmoor
