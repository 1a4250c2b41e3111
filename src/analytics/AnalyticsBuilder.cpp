/*
 * Collects the library's settings through setters that return the builder, so calls can be
 * chained, and hands them to Analytics::Init.
 */
#include "analytics/AnalyticsBuilder.h"

#include "analytics/Analytics.h"
#include "platform/system/Device.h"

namespace brakmoor {

AnalyticsBuilder& AnalyticsBuilder::SetLogLevel(LogLevel level) {
    settings.LogLevel = level;
    return *this;
}

AnalyticsBuilder& AnalyticsBuilder::SetAbTests(std::vector<ABTest> tests) {
    settings.ABTests = std::move(tests);
    return *this;
}

AnalyticsBuilder& AnalyticsBuilder::SetApp(std::string packageId, std::string version, std::string endpoint) {
    settings.BundleIdentifier = std::move(packageId);
    settings.BundleVersion = std::move(version);
    settings.Endpoint = std::move(endpoint);
    return *this;
}

void AnalyticsBuilder::Build() {
    // An identifier set beforehand is kept. This runs before Init, whose first record already
    // carries the identifier as "udid".
    if (settings.DeviceIdentifier.empty()) settings.DeviceIdentifier = device().uniqueId;
    Analytics::Init(settings);
}

}  // namespace brakmoor
