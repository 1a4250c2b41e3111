// The analytics library's settings, and the way to start it: Analytics::Builder().SetLogLevel(...).Build().
#pragma once

#include "analytics/ABTest.h"
#include "analytics/EventParameters.h"

namespace brakmoor {

/// A message of the library is written when the set level is at or below its own.
enum class LogLevel { DEBUG, WARNING, ERROR, FATAL };

struct AnalyticsSettings {
    /// Seconds of game time from the start of one upload to the next; a second more after each failure.
    float PushInterval = 3.f;
    /// The base address of the analytics server.
    std::string Endpoint;
    std::string BundleIdentifier;
    std::string BundleVersion;
    std::string DeviceIdentifier;
    brakmoor::LogLevel LogLevel = LogLevel::WARNING;
    std::vector<ABTest> ABTests;
    /// User properties to set at the start.
    EventParameters InitProperties;
};

/// Its settings are the running library's too, so later changes take effect.
class AnalyticsBuilder {
public:
    AnalyticsBuilder& SetLogLevel(LogLevel level);
    AnalyticsBuilder& SetAbTests(std::vector<ABTest> tests);
    AnalyticsBuilder& SetApp(std::string packageId, std::string version, std::string endpoint);
    /// Only the first call starts the library.
    void Build();

    AnalyticsSettings settings;
};

}  // namespace brakmoor
