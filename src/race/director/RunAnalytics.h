// The analytics events of a run, each with the bike, its upgrades and the player's controls.
#pragma once

#include <string>

#include "analytics/EventParameters.h"

namespace brakmoor {

/// The current mission, the bike and its upgrades.
void addBike(EventParameters& keys);
void addControls(EventParameters& keys);

/// `key` and `value`, when given, come before the keys of the run.
void logRunEvent(const std::string& name, const std::string& key = {}, const std::string& value = {});

void logRunQuit(const std::string& fromScreen, const std::string& toScreen);
void logMissionSuccess(int missionId);

}  // namespace brakmoor
