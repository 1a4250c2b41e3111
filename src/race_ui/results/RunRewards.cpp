/*
 * Turns the final values of a run into coins and experience. rewardsOfRun() picks a rule by game
 * type, sets the multiplier and then forms the total; payRewards() credits that result. The two
 * must be called in this order and payRewards() once per run, since it adds to the balance at each
 * call and marks the race bonus that raceRewards() checks.
 */
#include "race_ui/results/RunRewards.h"

#include "core/AppState.h"
#include "core/player/DataController.h"
#include "core/racing/MissionsManager.h"
#include "core/racing/RacingController.h"
#include "race/director/RunScore.h"
#include "race/director/RunState.h"
#include "race_ui/results/RaceResult.h"

namespace brakmoor {
namespace {

// A free run also pays these shares of the race the player has come to, so that it keeps pace with the
// career.
constexpr float kShareOfPrize = 0.1f;
constexpr float kShareOfXp = 0.3f;

constexpr float kEveningFactor = 1.1f;
constexpr float kNightFactor = 1.2f;
constexpr float kTwoWayFactor = 1.1f;
// The weather extras are added to the factor, whereas the constants above multiply it.
constexpr float kRainExtra = 0.1f;
constexpr float kSnowExtra = 0.2f;

RunRewards raceRewards(const RaceData& race) {
    if (!raceResult().isWin) return {};
    RacingController& racing = *RacingController::instance();
    RunRewards rewards;
    // A normal race other than `lastPlayedRaceID` counts as won before and does not pay its prize
    // again. Races of other types pay at each win.
    const bool wonBefore = race.racingType == RacingType::NormalRacing && race.id != racing.lastPlayedRaceID;
    // This assignment replaces the whole struct, so the bonus has to be filled in after it.
    if (!wonBefore) rewards = {.scoreCoins = race.prizeCoin, .earnedXP = race.prizeXP};
    // The bonus is independent of the prize: a race won before can still pay it, as long as it was
    // not yet noted for this map and race.
    if (race.bonusType != RaceBonusType::None && raceResult().isBonusWin &&
        !DataController::getRaceBonusState(racing.currentMap().levelType, race.id)) {
        rewards.raceBonusCoins = race.bonusCoin;
    }
    return rewards;
}

RunRewards freeRunRewards() {
    const Maps& map = RacingController::instance()->currentMap();
    // Keeps the index between 1 and the last race: of 5 races, a `lastRaceId` of 0 gives 1 and 9
    // gives 4. With a single race it gives 0. The map must have at least one race, as a count of 0
    // would give -1.
    const RaceData& reference = map.races[std::min(std::max(map.lastRaceId, 1), map.raceCount() - 1)];
    // A reference race with a prize of 1000 coins and 200 XP adds 100 coins and 60 XP to what the
    // run itself scored.
    return {.scoreCoins = runScore().getFinalScoreCoins() + saturated(reference.prizeCoin * kShareOfPrize),
            .earnedXP = runScore().finalXP + saturated(reference.prizeXP * kShareOfXp)};
}

RunRewards missionRewards(bool completed) {
    MissionsManager& missions = *MissionsManager::instance();
    const Mission* played = missions.GetMissionById(std::max(missions.GetCurrentMissionIDByResult("Won"), 1));
    // Experience is paid even for a failed mission. `played` is dereferenced only after a
    // completed one.
    return {.scoreCoins = completed ? played->prizeValue : 0, .earnedXP = runScore().finalXP};
}

RunRewards rewardsOfGameType(bool missionCompleted) {
    switch (appState().currentGameType()) {
        case GameType::Racing:
            return rivalRace() ? raceRewards(*rivalRace()) : RunRewards();
        case GameType::Multiplayer:
            if (!raceResult().isWin) return {};
            return {.scoreCoins = raceResult().onlineStake, .earnedXP = runScore().finalXP};
        case GameType::Missions:
            return missionRewards(missionCompleted);
        default:
            return freeRunRewards();
    }
}

/// Dense, slow, restless traffic pays best.
float customRoadFactor() {
    using Player = DataController;
    float factor = Player::customizableModeTrafficRate() * 1.5f *
                   (1.25f - Player::customizableModeTrafficSpeed() * 0.25f) *
                   (Player::customizableModeTrafficMobility() * 0.25f + 1.f);
    if (Player::selectedLaneType() == LaneType::Twoway) factor *= kTwoWayFactor;
    // The order matters, as the police rate and weather are added after the two-way factor: 1.5
    // becomes 1.65 on a two-way road, 1.85 with a police rate of 0.2 and 1.95 in rain.
    factor += Player::customizableModePoliceRate();
    if (Player::customizableModeWeatherMode() == "rain") factor += kRainExtra;
    if (Player::customizableModeWeatherMode() == "snow") factor += kSnowExtra;
    return factor;
}

// Prizes and stakes of races are paid unscaled. Elsewhere the dark multiplies the road's factor,
// so a custom road of 1.5 pays 1.8 at night.
float multiplierOfRun() {
    if (isGameType(GameType::Racing) || isGameType(GameType::Multiplayer)) return 1.f;
    const float road = runState().customizedGame ? customRoadFactor() : 1.f;
    if (appState().currentWeatherType == WeatherType::Evening) return road * kEveningFactor;
    return appState().currentWeatherType == WeatherType::Night ? road * kNightFactor : road;
}

}  // namespace

RunRewards rewardsOfRun(bool missionCompleted) {
    RunRewards rewards = rewardsOfGameType(missionCompleted);
    rewards.multiplier = multiplierOfRun();
    // The leading 0LL makes the sum 64 bits wide. A mission at night with 300 coins from the run
    // and a prize of 1000 pays 1.2 * 1300 = 1560.
    const long long sum = 0LL + runScore().getFinalTotalCoins() + rewards.scoreCoins + rewards.raceBonusCoins;
    rewards.totalCoins = saturated(rewards.multiplier * static_cast<float>(sum));
    return rewards;
}

void payRewards(const RunRewards& rewards) {
    // Bonus coins are set only by raceRewards(), which runs only when rivalRace() is not null, so
    // the pointer can be used here.
    if (rewards.raceBonusCoins > 0) {
        DataController::setRaceBonusState(RacingController::instance()->currentMap().levelType,
                                          rivalRace()->id, true);
    }
    DataController::addXP(rewards.earnedXP);
    DataController::addCoins(rewards.totalCoins, CoinTransactionType::SINGLEPLAYER);
}

}  // namespace brakmoor
