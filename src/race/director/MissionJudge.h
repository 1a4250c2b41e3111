// Holds a run against the rules of its mission.
#pragma once

#include "core/racing/Mission.h"

namespace brakmoor {

/// Writes the run so far into the rules, shows it on the mission bar and says how the mission stands.
MissionStatus judgeMission(MissionRules& rules);

}  // namespace brakmoor
