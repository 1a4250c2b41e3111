// The analytics library's face. Every call ends in one JSON record in a queue that outlives restarts.
// Events logged before the library is built wait for it. Keys that begin with "ab_" are refused.
#pragma once

#include "analytics/AnalyticsBuilder.h"
#include "platform/base/Event.h"

namespace brakmoor {

enum class AdType { INTERSTITIAL, REWARDED, BANNER };

/// Where an install came from; empty fields are not sent.
struct Attribution {
    std::string adid;
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
};

namespace Analytics {

AnalyticsBuilder& Builder();
/// Only the first call counts.
void Init(const AnalyticsSettings& settings);

void LogEvent(const std::string& eventName, EventParameters parameters = {});
void LogScreen(const std::string& screenName);
void LogButton(const std::string& screenName, const std::string& buttonName);
void LogAdDisplayed(AdType adType, const std::string& source, const std::optional<std::string>& levelID = {});
void LogLevelStarted(const std::string& levelID, EventParameters parameters = {});
void LogLevelSucceeded(const std::string& levelID, std::optional<int> seconds = {},
                       EventParameters parameters = {});
void LogLevelFailed(const std::string& levelID, std::optional<int> seconds = {},
                    EventParameters parameters = {});
void LogLevelResumed(const std::string& levelID, EventParameters parameters = {});
void LogAdjustAttribution(const Attribution& attribution);

/// Every later record carries it, also after a restart.
void SetUserProperty(const std::string& key, EventValue value);
void SetUserID(const std::string& userID);
/// -1 when there is no such test.
int GetGroupForABTest(const std::string& abTestName);

/// Raised once the platform has answered, with nothing when it has no identifier.
Event<const std::optional<std::string>&>& AdvertisingIDReceived();
/// Raised with each record as it is queued.
Event<const std::string&>& RecordQueued();

}  // namespace Analytics
}  // namespace brakmoor
