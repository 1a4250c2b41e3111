// One mission: its goals, and the judging of a run against them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/Enums.h"

namespace brakmoor {

/// A rule's number is its placeholder in a title, such as "{5}".
enum class RuleType {
    Score,
    /// Minutes to ride, and minutes allowed.
    ElapsedTime,
    TimeLeft,
    /// With a target of 1, using it fails the mission.
    NitroCheck,
    BrakeCheck,
    /// Kilometres.
    Distance,
    /// Seconds.
    WrongLaneTime,
    TotalNearPassCount,
    NearPassBusCount,
    NearPassPoliceCount,
    EliminatePolice,
    NearPassWhileWheelie
};

enum class MissionStatus { Finished, Unfinished, Failed };
enum class PrizeTypes { Coin, Ticket };

// clang-format off
enum class MissionType {
    Mission1 = 1, Mission2, Mission3, Mission4, Mission5, Mission6, Mission7, Mission8, Mission9, Mission10,
    Mission11, Mission12, Mission13, Mission14, Mission15, Mission16, Mission17, Mission18
};
// clang-format on

struct MissionRules {
    /// Each rule with its target.
    std::vector<std::pair<RuleType, int>> rules;

    // The run so far, written by the race director every frame. Times are whole seconds, the distance metres.
    int score = 0;
    int elapsedTime = 0;
    int timeLeft = 0;
    bool nitroUsed = false;
    bool brakeUsed = false;
    int distance = 0;
    int wrongLaneTime = 0;
    int totalNearPassCount = 0;
    int nearPassBusCount = 0;
    /// Trucks and police cars.
    int nearPassTruckCount = 0;
    int eliminatedPolice = 0;
    int nearPassWhileWheelieCount = 0;

    bool IsRuleExist(RuleType type) const;
    /// 0 for a rule that the mission does not have.
    int GetRuleValue(RuleType type) const;
    MissionStatus GetMissionsStatus() const;

private:
    bool isBroken(RuleType type) const;
    bool isMet(RuleType type, int target) const;
};

struct Mission {
    /// From 1, in playing order.
    int id = 0;
    MissionType type = MissionType::Mission1;
    LevelType mapType = LevelType::Village;
    /// In English, for a language that lacks the term.
    std::string builtInTitle;
    PrizeTypes prizeType = PrizeTypes::Coin;
    int prizeValue = 0;
    MissionRules rules;

    /// In the current language, with the targets filled in.
    std::string title() const;
    bool hasPolice() const { return type == MissionType::Mission7 || type == MissionType::Mission17; }
};

}  // namespace brakmoor
