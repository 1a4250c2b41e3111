/*
 * Tracks how far the player has come on each map and which race is selected. One number per map,
 * lastRaceId, carries the progress: -1 is locked, 0 up to the race count less one is the first
 * race not won, and the race count itself is complete. loadProgress reads it from DataController,
 * and storeProgress writes both copies together. currentRacingType then decides whether
 * currentRace looks in the current map, the daily list or the customized race.
 */
#include "core/racing/RacingController.h"

#include "core/AppState.h"
#include "core/catalogue/CountryData.h"
#include "core/player/DataController.h"

namespace brakmoor {
namespace {

constexpr Stored<bool> kRacesCorrected{"RacesCorrected", false};

void loadProgress(Maps& map) {
    // From locked to complete, whatever a damaged value or a cloud save holds.
    map.lastRaceId = std::clamp(DataController::getCurrentRaceIdForLevel(map.levelType), -1, map.raceCount());
    // A map must have at least one race. With 10 races, a locked map (-1) selects race 0 and a
    // complete one (10) selects race 9, so the index fits `races`.
    map.currentRaceId = std::clamp(map.lastRaceId, 0, map.raceCount() - 1);
}

void storeProgress(Maps& map, int firstRaceNotWon) {
    map.lastRaceId = firstRaceNotWon;
    DataController::setCurrentRaceIdForLevel(map.levelType, firstRaceNotWon);
}

void unlock(Maps& map) {
    // A map already open is left alone, as storing 0 again would wipe its progress.
    if (map.isLocked()) storeProgress(map, 0);
}

}  // namespace

void RacingController::awake() {
    if (!keepFirstInstance()) return;
    // Assigns the catalogue base alone, so the selection fields of this class keep their values.
    static_cast<RaceCatalogue&>(*this) = loadRaceCatalogue();
    InitRaceData();
}

void RacingController::onEnable() {
    listen(playerEvents().stateReplaced, [this] {
        // InitRaceData does not touch the map selection, so it is put back here.
        currentMapId = 0;
        InitRaceData();
    });
}

const RaceData* RacingController::currentRace() {
    switch (currentRacingType) {
        case RacingType::NormalRacing:
            return &getRaceData(currentMap().currentRaceId);
        case RacingType::DailyRacing:
            // A streak longer than the list stays on its last race.
            return &dailyRaces[std::clamp(currentBonusDay, 1, static_cast<int>(dailyRaces.size())) - 1];
        case RacingType::Customized:
            return &customizedRace;
        default:
            return nullptr;
    }
}

void RacingController::setCurrentMap(int id) {
    // An id out of range throws here, before currentMapId changes.
    loadProgress(maps.at(id));
    currentMapId = id;
}

Maps* RacingController::getMapFromLevelType(LevelType level) {
    const auto found = std::ranges::find(maps, level, &Maps::levelType);
    return found == maps.end() ? nullptr : &*found;
}

const Maps& RacingController::lastUnlockedMap() const {
    const auto found = std::ranges::find_if_not(maps.rbegin(), maps.rend(), &Maps::isLocked);
    return found == maps.rend() ? maps.front() : *found;
}

const RacerData& RacingController::getRacerDataFromName(RacerLabels label) {
    // The label must belong to a rider in the catalogue.
    RacerData& racer = *std::ranges::find(racers, label, &RacerData::label);
    if (label == RacerLabels::Player) {
        // Without a stored name the record keeps the one it has, whereas the flag is written each
        // time and becomes empty for an unknown country.
        if (!DataController::playerName().empty()) racer.avatar.name = DataController::playerName();
        const CountryData* country = getCountryFromCode(DataController::playerCountry());
        racer.avatar.flag = country ? country->flag : "";
    }
    return racer;
}

void RacingController::InitRaceData() {
    std::ranges::for_each(maps, loadProgress);
    // A save from before a map was added has a complete map with a locked one after it.
    for (std::size_t index = 0; index + 1 < maps.size(); ++index) {
        // Until the flag is stored the repair covers each map; afterwards a complete City2 alone
        // still opens the map after it.
        const bool repair = !kRacesCorrected() || maps[index].levelType == LevelType::City2;
        if (repair && maps[index].isComplete()) unlock(maps[index + 1]);
    }
    kRacesCorrected.set(true);
}

void RacingController::reloadProgress() {
    std::vector<int> chosen;
    for (const Maps& map : maps) {
        chosen.push_back(map.currentRaceId);
    }
    InitRaceData();
    for (std::size_t index = 0; index < maps.size(); ++index) {
        maps[index].currentRaceId = chosen[index];
    }
}

bool RacingController::setToNextRace() {
    Maps& map = currentMap();
    // A win counts only on the frontier: with lastRaceId 5, replaying race 2 leaves it at 5, while
    // winning race 5 makes it 6. The selection itself does not move.
    if (map.currentRaceId == map.lastRaceId) storeProgress(map, map.lastRaceId + 1);
    if (map.currentRaceId < map.raceCount() - 1) return true;
    if (currentMapId + 1 < std::ssize(maps)) unlock(maps[currentMapId + 1]);
    return false;
}

void RacingController::FillRaceInfo() {
    AnalyticsContext& context = appState().analytics;
    // Cleared first, so that a game that is not a race does not report the last one's level and
    // mode.
    context.level_id = 0;
    context.game_mode.clear();
    if (appState().currentGameType() != GameType::Racing) return;

    context.game_type = enumName(currentRacingType);
    const RaceData* race = currentRace();
    if (race && currentRacingType != RacingType::Customized) context.level_id = race->id;
    if (race && currentRacingType != RacingType::DailyRacing) context.game_mode = enumName(race->raceMode);
}

}  // namespace brakmoor
