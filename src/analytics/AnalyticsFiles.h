// The two files of the analytics library: the user properties and the records not yet delivered. A missing
// or damaged file loads as empty, and a save replaces the file in one step.
#pragma once

#include "analytics/EventParameters.h"

namespace brakmoor {

inline constexpr int kAnalyticsApiVersion = 5;

EventParameters LoadUserProperties();
void SaveUserProperties(const EventParameters& properties);
std::vector<std::string> LoadEventLog();
void SaveEventLog(const std::vector<std::string>& records);

}  // namespace brakmoor
