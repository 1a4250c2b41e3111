/*
 * Builds the list of a hundred missions in code and finds the current one from the mission id that
 * DataController stores. awake() fills the list once, and the lookups depend on it: ids run from 1
 * without gaps, so a mission's place is its id less one. An id outside the list yields null, which
 * is how the end of the missions shows.
 */
#include "core/racing/MissionsManager.h"

#include "core/player/DataController.h"

namespace brakmoor {
namespace {

// Nine rounds of eleven missions and one final mission make 100, the number of entries in kPrizes.
// Changing the rounds or the kinds means changing that table too.
constexpr int kRounds = 9;
// One score for each round, read at round - 1.
constexpr std::array<int, kRounds> kScoresWithoutNitro{5000,  6000,  7000,  8000, 9000,
                                                       10000, 12000, 14000, 16000};

// clang-format off
constexpr std::array kPrizes{
     1000,  1100,  1175,  1225,  1500,  1750,  1850,  2000,  2150,  2400,
     2650,  2900,  3400,  3875,  4100,  4600,  4950,  5275,  5850,  6100,
     6500,  7150,  7600,  8000,  8375,  8650,  9100,  9300,  9875, 10100,
    10650, 10900, 12500, 15000, 16500, 17750, 18400, 19650, 20300, 20650,
    21100, 21675, 22300, 22700, 23300, 23900, 24475, 24975, 25300, 25700,
    26100, 26450, 27000, 27700, 28250, 28600, 29250, 29875, 30100, 30350,
    30890, 31200, 31450, 31700, 32000, 32300, 32950, 33150, 33475, 33850,
    34200, 34500, 34350, 35125, 35300, 35400, 35200, 35425, 36150, 36400,
    36850, 37500, 37750, 38100, 38975, 40150, 40690, 41250, 41770, 42500,
    43150, 43800, 44400, 46500, 47200, 47750, 48100, 48500, 50000, 52000,
};
// clang-format on

constexpr const char* kNearMissTitle = "Near miss {7} cars at high speed";

struct MissionTemplate {
    MissionType type;
    const char* title;
    std::vector<std::pair<RuleType, int>> rules;
};

/// The same eleven kinds come round again and again, harder each time; `round` counts from 1.
std::vector<MissionTemplate> missionsOfRound(int round) {
    using enum MissionType;
    using enum RuleType;
    // In round 3 this asks for 3 km, 3 buses, 7 near misses, 3 minutes and 12 seconds in the wrong
    // lane, then 7000 points without nitro, and 14000 points for the plain score mission. The
    // order of the entries is the playing order and decides the ids, so moving one gives stored
    // progress another meaning.
    return {
        {Mission2, "Ride {5} km", {{Distance, round}}},
        {Mission3, "Near miss {8} buses at high speed", {{NearPassBusCount, round}}},
        {Mission1, kNearMissTitle, {{TotalNearPassCount, round + 3}}},
        {Mission5, "Ride for {1} minutes", {{ElapsedTime, round}}},
        {Mission6, "Ride {6} total of seconds at reverse lane", {{WrongLaneTime, 4 * round}}},
        {Mission9,
         "Reach {0} score points in {2} minutes without using nitro",
         {{TimeLeft, 1}, {Score, kScoresWithoutNitro[round - 1]}, {NitroCheck, 1}}},
        {Mission7, "Near miss {9} police cars at high speed", {{NearPassPoliceCount, round}}},
        {Mission8,
         "Near miss {7} cars in {2} minutes at high speed without using brake",
         {{TimeLeft, 1}, {TotalNearPassCount, round + 4}, {BrakeCheck, 1}}},
        {Mission4, "Reach {0} score points", {{Score, 8000 + 2000 * round}}},
        {Mission17, "Eliminate {10} police cars", {{EliminatePolice, round}}},
        {Mission18, "Near miss {11} vehicles while on wheelie", {{NearPassWhileWheelie, round + 1}}},
    };
}

std::vector<Mission> buildMissions() {
    std::vector<Mission> missions;
    // The size is read before the push, so the first mission gets id 1 and the first prize. The
    // at() call throws if there are more missions than prizes. The map and prize type keep their
    // defaults.
    const auto add = [&missions](const MissionTemplate& kind) {
        missions.push_back({.id = static_cast<int>(missions.size()) + 1,
                            .type = kind.type,
                            .builtInTitle = kind.title,
                            .prizeValue = kPrizes.at(missions.size()),
                            .rules = {.rules = kind.rules}});
    };
    for (int round = 1; round <= kRounds; ++round) {
        std::ranges::for_each(missionsOfRound(round), add);
    }
    // Mission 100, outside the rounds. Its 29 near misses go well beyond the 12 that round 9 asks
    // for.
    add({MissionType::Mission1, kNearMissTitle, {{RuleType::TotalNearPassCount, 29}}});
    return missions;
}

}  // namespace

void MissionsManager::awake() {
    // Where this returns false, the component leaves its own list empty.
    if (!keepFirstInstance()) return;
    missions = buildMissions();
    for (const Mission& mission : missions) {
        // Only ever raised: lowering it would undo what a cloud restore brought back.
        if (DataController::getIsMissionRewardCollected(mission.id))
            DataController::setMissionCollected(mission.id, true);
    }
}

Mission* MissionsManager::GetCurrentMission() {
    return GetMissionById(DataController::currentMissionId());
}

int MissionsManager::GetCurrentMissionID() {
    const Mission* mission = GetCurrentMission();
    return mission ? mission->id : 0;
}

// After winning mission 41 the current one is 42, so "Won" gives 41; after losing 42 it is still
// 42. With no current mission left, the last id is returned whatever the result. The list must
// have been built, since back() needs an element.
int MissionsManager::GetCurrentMissionIDByResult(std::string_view result) {
    const Mission* mission = GetCurrentMission();
    if (!mission) return missions.back().id;
    return result == "Won" ? mission->id - 1 : mission->id;
}

// The pointer goes into the vector itself, so it holds only as long as the list is not rebuilt.
Mission* MissionsManager::GetMissionById(int id) {
    return id >= 1 && id <= std::ssize(missions) ? &missions[id - 1] : nullptr;
}

}  // namespace brakmoor
