// The game's one way to log analytics: QXAnalytics::LogEvent("moto_purchased", {{"moto_id", model}}).
#pragma once

#include "analytics/AnalyticsBuilder.h"
#include "platform/scene/Scene.h"

namespace brakmoor {

/// The component builds the analytics library; it outlives scenes.
class QXAnalytics : public Component, public Singleton<QXAnalytics> {
public:
    /// Stamps the event with the player's coins and levels and with appState().analytics.
    static void LogEvent(const std::string& eventName, EventParameters data = {});
    /// Not stamped.
    static void LogScreen(const std::string& screenName);
    /// The game runs no A/B tests.
    static int GetGroupForABTest(const std::string& /*abTestName*/) { return 0; }
    /// For the platform to call.
    void AttributionChanged(const std::string& value) { LogEvent("atribution", {{"data", value}}); }

protected:
    void bind(Bindings& scene) override;
    void awake() override;

private:
    LogLevel logLevel = LogLevel::FATAL;
};

}  // namespace brakmoor
