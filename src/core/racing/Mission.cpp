/*
 * Judges a run against a mission's rules and writes the mission's title. The counters in
 * MissionRules change during the run, and GetMissionsStatus() compares them afresh on each call:
 * isBroken() looks for a rule that ends the mission, isMet() for a goal still open.
 */
#include "core/racing/Mission.h"

#include <fmt/core.h>

#include "platform/base/Strings.h"
#include "platform/text/Localization.h"

namespace brakmoor {

bool MissionRules::IsRuleExist(RuleType type) const {
    return std::ranges::any_of(rules, [type](const auto& rule) { return rule.first == type; });
}

int MissionRules::GetRuleValue(RuleType type) const {
    for (const auto& [ruleType, target] : rules) {
        if (ruleType == type) return target;
    }
    return 0;
}

MissionStatus MissionRules::GetMissionsStatus() const {
    // Stays Finished when there are no rules, or when each target is below 1 and is skipped.
    MissionStatus status = MissionStatus::Finished;
    for (const auto& [type, target] : rules) {
        if (target < 1) continue;
        // Failure returns at once and so outranks goals that are met or open, whatever the order
        // of the rules.
        if (isBroken(type)) return MissionStatus::Failed;
        if (!isMet(type, target)) status = MissionStatus::Unfinished;
    }
    return status;
}

bool MissionRules::isBroken(RuleType type) const {
    // Zero seconds left is still in time; only a value below zero fails.
    return (type == RuleType::TimeLeft && timeLeft < 0) || (type == RuleType::NitroCheck && nitroUsed) ||
           (type == RuleType::BrakeCheck && brakeUsed);
}

bool MissionRules::isMet(RuleType type, int target) const {
    // clang-format off
    switch (type) {
        case RuleType::Score:                return score >= target;
        // The target is in minutes and the counter in seconds, so 3 needs 180. Distance likewise
        // turns kilometres into metres.
        case RuleType::ElapsedTime:          return elapsedTime >= target * 60;
        case RuleType::Distance:             return distance >= target * 1000;
        case RuleType::WrongLaneTime:        return wrongLaneTime >= target;
        case RuleType::TotalNearPassCount:   return totalNearPassCount >= target;
        case RuleType::NearPassBusCount:     return nearPassBusCount >= target;
        case RuleType::NearPassPoliceCount:  return nearPassTruckCount >= target;
        case RuleType::EliminatePolice:      return eliminatedPolice >= target;
        case RuleType::NearPassWhileWheelie: return nearPassWhileWheelieCount >= target;
        // TimeLeft, NitroCheck and BrakeCheck land here: they can be broken but never hold a
        // mission open.
        default:                             return true;
    }
    // clang-format on
}

std::string Mission::title() const {
    const std::string term = fmt::format("mission{}", static_cast<int>(type));
    std::string text = hasTerm(term) ? translate(term) : builtInTitle;
    for (const auto& [rule, target] : rules.rules) {
        // The doubled braces print literal ones, so Distance, number 5, looks for "{5}": "Ride {5}
        // km" with target 3 becomes "Ride 3 km".
        text = replaceAll(text, fmt::format("{{{}}}", static_cast<int>(rule)), groupDigits(target));
    }
    return text;
}

}  // namespace brakmoor
