// Plays the whole career with the autopilot, from a fresh install and on what it earns, and prints how it
// went as Markdown. Fails when the balance breaks one of the promises in docs/career.md.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Rider.h"
#include "Shopping.h"
#include "core/player/DataController.h"
#include "core/racing/MissionsManager.h"
#include "core/racing/RacingController.h"

using namespace brakmoor;

namespace {

constexpr int kMostAttempts = 40;
constexpr int kMostRidesToAfford = 5;
/// Enough losses for a boss to have eased off as far as it ever does.
constexpr int kAttemptsWithOldBike = 12;
/// Traffic can box any rival in just before the line.
constexpr int kWinsPutDownToLuck = 1;

// What one map yields. playMap fills it, and play prints it as one row of the table.
struct MapRecord {
    std::string name;
    int raceCount = 0;
    BikeState firstBike;
    BikeState lastBike;
    /// For each race, the attempts it took.
    std::vector<int> attempts;
    int mostRidesToAfford = 0;
    float level = 0.f;
    int nextUnlockLevel = 0;
    int coins = 0;
    float minutes = 0.f;
};

class Career {
public:
    Career(std::int32_t seed, float skill) : seed_(seed), skill_(skill) {}

    /// The promises that were broken.
    std::vector<std::string> play(bool withMissions);

private:
    MapRecord playMap(Rider& rider, int mapId);
    int winRace(Rider& rider, int mapId, int raceId, MapRecord& record);
    std::string playMissions(Rider& rider);
    int bossWinsWithFirstBike(int mapId, const MapRecord& record) const;
    // Notes the fault and carries on, so one run can report several broken promises.
    void require(bool holds, const std::string& fault) {
        if (!holds) faults_.push_back(fault);
    }

    std::int32_t seed_;
    float skill_;
    std::vector<std::string> faults_;
};

// Gives the number of the winning attempt, so a win at the first try is 1. The bike can only
// change after an even number of losses.
int Career::winRace(Rider& rider, int mapId, int raceId, MapRecord& record) {
    for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
        if (rider.rideRace(mapId, raceId)) return attempt;
        // One loss may be bad luck.
        if (attempt % 2 == 1) continue;
        // The condition does the shopping. It ends the loop once something was bought or nothing
        // is left to buy; until then each pass rides for coins and tries again. Two refusals and
        // then a purchase count as 2 rides.
        for (int rides = 1; improveBike() == Purchase::TooDear; ++rides) {
            rider.rideForCoins();
            record.mostRidesToAfford = std::max(record.mostRidesToAfford, rides);
        }
    }
    // This ends the whole career: play catches it and lists the message among the faults.
    throw std::runtime_error(fmt::format("race {} of {} was never won, in the end with {}", raceId + 1,
                                         record.name, BikeState::current().description));
}

MapRecord Career::playMap(Rider& rider, int mapId) {
    const std::vector<Maps>& maps = RacingController::instance()->maps;
    // The first bike is noted before any race, because winRace may replace or upgrade it on the
    // way.
    MapRecord record{maps[mapId].name, maps[mapId].raceCount(), BikeState::current()};
    const float startedAt = rider.minutes();
    for (int raceId = 0; raceId < record.raceCount; ++raceId) {
        record.attempts.push_back(winRace(rider, mapId, raceId, record));
        if (mapId == 0 && raceId == 0)
            require(BikeState::current().description == record.firstBike.description,
                    "the first race needs a better bike");
    }
    record.lastBike = BikeState::current();
    record.level = DataController::level();
    record.coins = DataController::coins();
    record.minutes = rider.minutes() - startedAt;
    // After the last map nothing is left to open, so the needed level stays 0.
    if (mapId + 1 < std::ssize(maps)) record.nextUnlockLevel = rider.unlockLevel(mapId + 1);
    // The level has a fraction and must be strictly above the one needed: with 5 needed, 5.0 fails
    // and 5.1 passes.
    require(record.level > static_cast<float>(record.nextUnlockLevel),
            record.name + " gives too little experience");
    require(record.mostRidesToAfford <= kMostRidesToAfford, record.name + " pays too little");
    return record;
}

std::string Career::playMissions(Rider& rider) {
    const float startedAt = rider.minutes();
    int total = 0;
    std::pair<int, int> hardest;
    while (const Mission* mission = MissionsManager::instance()->GetCurrentMission()) {
        // Starts at 1 because the loop below counts failures only. A mission that fails twice and
        // then succeeds has taken 3 attempts.
        int attempts = 1;
        while (!rider.rideCurrentMission()) {
            if (++attempts > kMostAttempts)
                throw std::runtime_error(fmt::format("mission {} was never completed", mission->id));
        }
        total += attempts;
        // Pairs compare by attempts first and by id second, so of two equally hard missions the
        // one with the higher id is kept.
        hardest = std::max(hardest, {attempts, mission->id});
    }
    return fmt::format(
        "All missions then took {} attempts and {:.0f} minutes; the hardest, mission {}, took {}.", total,
        rider.minutes() - startedAt, hardest.second, hardest.first);
}

// Rides the last race of the map, taken as its boss, in a new installation, so neither the coins
// nor the upgrades of the career play a part. The bike is lent after the Rider is made, since it
// must go to that new player.
int Career::bossWinsWithFirstBike(int mapId, const MapRecord& record) const {
    Rider rider(seed_, skill_);
    record.firstBike.lend();
    int wins = 0;
    for (int attempt = 0; attempt < kAttemptsWithOldBike; ++attempt) {
        // A win adds 1 and a loss 0.
        wins += rider.rideRace(mapId, record.raceCount - 1);
    }
    return wins;
}

std::vector<std::string> Career::play(bool withMissions) {
    std::vector<MapRecord> records;
    std::string missions;
    // An error ends the riding but keeps the maps already finished, so their rows are still
    // printed. The Rider lives only inside this block and is gone before bossWinsWithFirstBike
    // makes its own.
    try {
        Rider rider(seed_, skill_);
        // Comes before the first map, as playMap starts by recording the bike that is ridden.
        buyBike(cars().front());
        for (int mapId = 0; mapId < std::ssize(RacingController::instance()->maps); ++mapId) {
            records.push_back(playMap(rider, mapId));
        }
        if (withMissions) missions = playMissions(rider);
    } catch (const std::exception& error) {
        faults_.emplace_back(error.what());
    }

    fmt::print(
        "| map | attempts, race by race | bike at the end | level (needed) | coins left | rides to afford | "
        "old bike beat the boss | minutes |\n");
    fmt::print("|---|---|---|---|---|---|---|---|\n");
    // Records were added in map order from 0, so counting along with them gives back each map's
    // id.
    for (int mapId = 0; const MapRecord& record : records) {
        const int flukes = bossWinsWithFirstBike(mapId++, record);
        // One win in the 12 attempts passes; two are a fault.
        require(flukes <= kWinsPutDownToLuck,
                "the boss of " + record.name + " is beaten with the bike that began the map");
        std::string attempts;
        for (const int count : record.attempts) {
            attempts += fmt::format("{} ", count);
        }
        fmt::print("| {} | {}| {} | {:.1f} ({}) | {} | {} | {} of {} | {:.0f} |\n", record.name, attempts,
                   record.lastBike.description, record.level, record.nextUnlockLevel,
                   groupDigits(record.coins), record.mostRidesToAfford, flukes, kAttemptsWithOldBike,
                   record.minutes);
    }
    fmt::print("\n{}\n", missions);
    return faults_;
}

}  // namespace

// The handler around the whole body also catches what play lets through, such as an error while
// the old bike is tried against a boss.
int main(int count, char** arguments) try {
    std::int32_t seed = 1;
    float skill = RidingStyle().skill;
    bool racesOnly = false;
    CLI::App program("Plays the whole career and checks its balance; see docs/career.md.", "brakmoor-career");
    program.add_option("--seed", seed, "Seed of the game's random numbers");
    program.add_option("--skill", skill, "The autopilot's skill")->check(CLI::Range(0.f, 1.f));
    program.add_flag("--races-only", racesOnly, "Leave the missions out");
    if (const auto exitCode = parseArguments(program, count, arguments)) return *exitCode;

    const std::vector<std::string> faults = Career(seed, skill).play(!racesOnly);
    for (const std::string& fault : faults) {
        fmt::print(stderr, "brakmoor-career: {}\n", fault);
    }
    // A single fault is enough to make the exit code a failure.
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "brakmoor-career: %s\n", error.what());
    return EXIT_FAILURE;
}
