// The analytics events of a run, each with the bike, its upgrades and the player's controls.
#pragma once

#include <string>

namespace brakmoor {

/// `key` and `value`, when given, come before the keys of the run.
void logRunEvent(const std::string& name, const std::string& key = {}, const std::string& value = {});

void logRunQuit(const std::string& fromScreen, const std::string& toScreen);
void logMissionSuccess(int missionId);

}  // namespace brakmoor
