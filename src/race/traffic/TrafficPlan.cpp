/*
 * Turns the game type, the player's choices and the listed race into the numbers by which traffic
 * is spawned. Preparation works in layers, each overriding the one before: usual values, then a
 * customized game, then a race. During the run the small step methods, called on timers, tighten
 * the gaps and raise the police pressure up to fixed limits.
 */
#include "race/traffic/TrafficPlan.h"

#include "core/AppState.h"
#include "core/player/DataController.h"
#include "core/racing/MissionsManager.h"
#include "race/director/RunState.h"

namespace brakmoor {
namespace {

// Gaps in metres.
constexpr float kWidestGap = 200.f;
constexpr float kThickenedGap = 40.f;
constexpr float kNarrowestGap = 10.f;
/// Traffic runs at its full speed around a bike with this top speed.
constexpr float kReferenceSpeed = 450.f;
constexpr float kUsualMobility = 0.6f;
constexpr float kFirstPolicePressure = 0.1f;
constexpr int kMostSportCars = 5;
constexpr int kMostPoliceAtStart = 2;
constexpr int kMostPolice = 5;

// One car for each full tenth: 0.25 gives 2 and 0.05 gives none. A difficulty of 0.35 gives 3, but
// only 2 under the limit at the start.
int policeCountFor(float difficulty, int most) {
    return std::clamp(static_cast<int>(std::floor(difficulty * 10.f)), 0, most);
}

}  // namespace

RaceData relievedRace(RaceData race, int losses) {
    if (race.racingType != RacingType::NormalRacing || losses <= 1) return race;
    const auto left = [&](float sharePerLoss) {
        // After five losses the difficulty is multiplied by 1 - 5 * 0.06 = 0.7 and the traffic
        // rate by 0.8. The race is a copy, so the listed one keeps its values.
        return 1.f - std::min(static_cast<float>(losses) * sharePerLoss, 0.5f);
    };
    race.difficulty *= left(0.06f);
    race.trafficRate *= left(0.04f);
    race.trafficMobility *= left(0.05f);
    race.policeRate *= left(0.05f);
    return race;
}

bool policeLevelFits(int level, float policeDifficulty) {
    // The ranges overlap, so the classes blend: 0.3 admits levels 1 and 2, 0.5 only level 2, and
    // 0.7 levels 2 and 3.
    if (level == 1) return policeDifficulty < 0.4f;
    if (level == 2) return policeDifficulty >= 0.2f && policeDifficulty < 0.8f;
    return level == 3 && policeDifficulty >= 0.6f;
}

void TrafficPlan::prepare(float bikeTopSpeed) {
    const bool custom = runState().customizedGame;
    const bool chase = isGameType(GameType::Police);
    const bool onMission = isGameType(GameType::Missions);
    const Mission* mission = MissionsManager::instance()->GetCurrentMission();

    currentSpawnDistance = kWidestGap;
    trafficSpeed = std::clamp(bikeTopSpeed / kReferenceSpeed, 0.1f, 1.f);
    trafficMobility = kUsualMobility;
    if (custom) {
        const float speedChoice = DataController::customizableModeTrafficSpeed();
        // A rate of 0.5 gives gaps of 100 m. The lower limit matters at a rate of 1, where a gap
        // of 0 would mean an empty road.
        currentSpawnDistance =
            std::max(kWidestGap - kWidestGap * DataController::customizableModeTrafficRate(), kNarrowestGap);
        // A speed choice of 0.5 equals the usual speed: a bike with a top speed of 225 gets 0.5
        // either way. A choice of 1 doubles it.
        trafficSpeed = std::clamp(bikeTopSpeed / kReferenceSpeed * 2.f * speedChoice, 0.1f, 2.f);
        trafficMobility = DataController::customizableModeTrafficMobility();
        if (trafficMobility > 0.5f) maxSportAICount = roundToInt(trafficMobility * kMostSportCars);
    }

    maxPoliceCount = 0;
    // Sets pressure and car count together, so that they agree. Where it is not called, the count
    // stays 0 and no police come.
    const auto sendPolice = [&](float difficulty) {
        policeDifficulty = difficulty;
        maxPoliceCount = policeCountFor(difficulty, kMostPoliceAtStart);
    };
    if (chase) sendPolice(custom ? DataController::customizableModePoliceRate() : kFirstPolicePressure);

    if (const RaceData* listed = rivalRace()) {
        const RaceData race = relievedRace(
            *listed, DataController::getLoseRaceCountForRace(appState().currentLevelType(), listed->id));
        raceDifficulty = race.difficulty;
        if (race.policeRate > 0.f) sendPolice(race.policeRate);
        const bool empty = race.raceMode == RaceMode::NoTraffic;
        // A rate of 0.3 gives gaps of 200 m and a rate of 1 gives 60 m. The 0 of an empty race
        // also keeps the controller from filling the road or spawning traffic.
        currentSpawnDistance = empty ? 0.f : (1.3f - race.trafficRate) * kWidestGap;
        if (!empty) trafficMobility = race.trafficMobility;
    }

    // A customized game keeps the density the player chose, though in a chase its police still
    // grow.
    trafficGrows = (onMission || chase) && !custom;
    // A police mission's police chase only in that mission's own run.
    policeGrows = chase || (onMission && mission && mission->hasPolice());
    countsEliminations = chase || (onMission && mission && mission->type == MissionType::Mission17);
}

void TrafficPlan::thickenTraffic() {
    // At one step a second, the widest gap of 200 m takes 160 seconds to shrink to 40.
    currentSpawnDistance = std::max(currentSpawnDistance - 1.f, kThickenedGap);
}

void TrafficPlan::addSportCar() {
    maxSportAICount = std::min(maxSportAICount + 1, kMostSportCars);
}

void TrafficPlan::raisePolicePressure() {
    policeDifficulty = std::min(policeDifficulty + 0.01f, 1.f);
    // From the first step on, the limit is five cars instead of two.
    maxPoliceCount = policeCountFor(policeDifficulty, kMostPolice);
}

}  // namespace brakmoor
