/*
 * Loads the race data from JSON, checks it against the rules the game relies on and fills in what
 * follows from its place in the file. loadRaceCatalogue() first makes sure that each level and
 * each rider occurs once, then passes every list of races through prepareRaces(), which numbers a
 * race before checkRace() examines it. CatalogueCheck is given the file, the entry and the
 * requirement, so that a failed check can be traced to its place.
 */
#include "core/racing/RaceCatalogue.h"

#include "core/catalogue/CatalogueCheck.h"
#include "platform/data/Json.h"

namespace brakmoor {
namespace {

constexpr std::string_view kFile = "data/races.json";

void checkRace(const RaceData& race, std::string_view listName) {
    const CatalogueCheck check{kFile, fmt::format("race {} of {}", race.id, listName)};
    check(race.distance > 0.f, "a distance");
    for (const float rate : {race.difficulty, race.trafficRate, race.trafficMobility, race.policeRate}) {
        // Equal to its clamped self means within 0 to 1, both ends included; a NaN is refused too,
        // as it equals nothing.
        check(rate == clamp01(rate), "a difficulty and rates from 0 to 1");
    }
    const bool hasTimer = race.raceMode == RaceMode::Timed || race.raceMode == RaceMode::Elimination;
    // Reads as "if it has a timer, then it needs a time"; other modes may leave the time at zero.
    // The bonus time below follows the same pattern.
    check(!hasTimer || race.time > 0.f, "a time");
    check(race.bonusType != RaceBonusType::WhenFinishInTime || race.bonusTime > 0.f, "a bonus time");
    // Both directions are checked: a timed race must have no rivals, and any other mode needs at
    // least one.
    check(race.racers.empty() == (race.raceMode == RaceMode::Timed), "rivals exactly when it is not timed");
    for (const RacerLabels label : race.racers) {
        // A count of one within its own list means that no rival is entered twice.
        check(label != RacerLabels::Player && std::ranges::count(race.racers, label) == 1,
              "different rivals");
    }
}

void prepareRaces(std::vector<RaceData>& races, RacingType type, std::string_view listName) {
    for (int id = 0; RaceData & race : races) {
        // Ids start at 0 in each list and follow the order in the file, so inserting a race
        // renumbers those after it. The id must be set before checkRace(), which names the race by
        // it.
        race.id = id++;
        race.racingType = type;
        checkRace(race, listName);
    }
}

}  // namespace

RaceCatalogue loadRaceCatalogue() {
    auto catalogue = loadJson<RaceCatalogue>(kFile);
    for (const LevelType level : enumValues<LevelType>()) {
        const CatalogueCheck check{kFile, std::string(enumName(level))};
        // Refuses both a missing level and a repeated one, so a search by level has a single
        // answer.
        check(std::ranges::count(catalogue.maps, level, &Maps::levelType) == 1, "exactly one map");
    }
    for (const RacerLabels label : enumValues<RacerLabels>()) {
        const CatalogueCheck check{kFile, std::string(enumName(label))};
        check(std::ranges::count(catalogue.racers, label, &RacerData::label) == 1, "exactly one rider");
    }
    for (RacerData& racer : catalogue.racers) {
        // A rider's id is the number of its label, not its position in the file.
        racer.id = static_cast<int>(racer.label);
    }
    for (Maps& map : catalogue.maps) {
        CatalogueCheck{kFile, map.name}(!map.races.empty(), "a race");
        prepareRaces(map.races, RacingType::NormalRacing, map.name);
    }
    CatalogueCheck{kFile, "the daily bonus"}(!catalogue.dailyRaces.empty(), "a race");
    prepareRaces(catalogue.dailyRaces, RacingType::DailyRacing, "the daily races");
    // Unlike the maps and the daily races, this list may be empty.
    prepareRaces(catalogue.rewardRaces, RacingType::RewardRacing, "the reward races");
    return catalogue;
}

}  // namespace brakmoor
