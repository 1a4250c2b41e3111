/*
 * Copies the figures of the run into a mission's rules, shows those that have a counter, and
 * returns the verdict the rules reach. judgeMission() keeps to that order, so the screen and the
 * verdict rest on the same figures. The rules are changed in place, and each call overwrites the
 * figures of the one before.
 */
#include "race/director/MissionJudge.h"

#include "race/bike/CarController.h"
#include "race/director/RaceScreens.h"
#include "race/director/RunScore.h"
#include "race/director/RunState.h"
#include "race/director/Stunts.h"

namespace brakmoor {
namespace {

/// The rules that the mission bar counts for.
struct ShownRule {
    RuleType rule;
    std::string_view stat;
    // A pointer to a member lets one loop read a different field for each row.
    int MissionRules::*value;
};

constexpr ShownRule kShownRules[] = {
    {RuleType::ElapsedTime, "time_left", &MissionRules::elapsedTime},
    {RuleType::TimeLeft, "time_left", &MissionRules::timeLeft},
    {RuleType::WrongLaneTime, "wrong_lane_time", &MissionRules::wrongLaneTime},
    {RuleType::TotalNearPassCount, "near_pass", &MissionRules::totalNearPassCount},
    {RuleType::NearPassBusCount, "near_pass", &MissionRules::nearPassBusCount},
    {RuleType::NearPassPoliceCount, "near_pass", &MissionRules::nearPassTruckCount},
    {RuleType::EliminatePolice, "eliminate_police", &MissionRules::eliminatedPolice},
    {RuleType::NearPassWhileWheelie, "near_pass", &MissionRules::nearPassWhileWheelieCount},
};

void recordRun(MissionRules& rules) {
    const RunScore& score = runScore();
    const float clock = runState().elapsedTimeFromStartGame;
    rules.score = wholePoints(score.selfScore);
    rules.elapsedTime = static_cast<int>(clock);
    // The target is in minutes: 2 gives 120 seconds, and after 45.5 of them 74.5 is cut to 74. It
    // falls below 0 once the time is well over.
    rules.timeLeft =
        static_cast<int>(static_cast<float>(rules.GetRuleValue(RuleType::TimeLeft) * 60) - clock);
    rules.nitroUsed = stunts().isNitroUsed;
    rules.brakeUsed = score.isBrakeUsed;
    rules.distance = static_cast<int>(runState().carController->metresRidden());
    rules.wrongLaneTime = static_cast<int>(score.finalWrongLaneDuration);
    rules.totalNearPassCount = score.finalNearPassCount;
    rules.nearPassBusCount = score.nearPassBusCount;
    rules.nearPassTruckCount = score.nearPassTruckCount;
    rules.eliminatedPolice = score.eliminatedPolice;
    rules.nearPassWhileWheelieCount = score.nearPassWhileWheelieCount;
}

}  // namespace

MissionStatus judgeMission(MissionRules& rules) {
    recordRun(rules);
    for (const auto& [rule, target] : rules.rules) {
        // A rule without a row counts for the verdict but shows nothing. The display stops at 0,
        // while the rules keep a negative time.
        const auto* shown = std::ranges::find(kShownRules, rule, &ShownRule::rule);
        if (shown != std::end(kShownRules))
            raceScreens().SetMissionStats(shown->stat, std::max(rules.*shown->value, 0));
    }
    return rules.GetMissionsStatus();
}

}  // namespace brakmoor
