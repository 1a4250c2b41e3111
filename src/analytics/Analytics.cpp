/*
 * Turns calls from the game into encoded records and appends them to the pump's queue. The public
 * logging functions end in LogEventInternal, which joins the default values, test groups, user
 * properties and the event's own parameters. All state sits in one Library object, and its pump
 * handle tells whether Init has run. Until then events are held, and user properties collect in
 * the builder's settings. Init loads the saved properties, replays what was held and then starts
 * capturing the engine's log.
 */
#include "analytics/Analytics.h"

#include "analytics/AnalyticsFiles.h"
#include "analytics/EventPump.h"
#include "analytics/LibraryLog.h"
#include "platform/Process.h"
#include "platform/services/Answers.h"
#include "platform/storage/Secrets.h"
#include "platform/system/Clock.h"
#include "platform/system/Device.h"

namespace brakmoor::Analytics {
namespace {

constexpr std::string_view kAbPrefix = "ab_";

struct Library {
    AnalyticsBuilder builder;
    Handle<EventPump> pump;
    EventParameters userProperties;
    // Drawn once with the Library, so the records of one run share it as "sid".
    std::string sessionId = randomHex(16);
    // Holds only names and parameters. The rest of the record, its time included, is filled in
    // when Init replays the event.
    std::vector<std::pair<std::string, EventParameters>> heldEvents;
    Subscription logCapture;
    Event<const std::optional<std::string>&> advertisingIdReceived;
    Event<const std::string&> recordQueued;
};

Library& library() {
    return state<Library>();
}

EventParameters GetDefaultParameters(const std::string& eventName) {
    const AnalyticsSettings& settings = Builder().settings;
    return {{"type", eventName},
            {"time", std::int64_t{utcNow().time_since_epoch().count()}},
            {"sid", library().sessionId},
            {"app_id", settings.BundleIdentifier},
            {"version", settings.BundleVersion},
            {"os", "android"},
            {"os_version", device().osVersion},
            {"udid", settings.DeviceIdentifier}};
}

// The order of the inserts decides which value wins, since encodeEventRecord keeps the last of
// equal keys. An event's parameter thus overrides a user property, and that overrides a default
// such as "os". Callers that take keys from outside must filter reserved ones first, because this
// function adds "ab_" keys itself and checks none.
void LogEventInternal(const std::string& eventName, const EventParameters& parameters = {}) {
    if (!library().pump) {
        logLibraryMessage(LogLevel::ERROR, "Please initialise Analytics first");
        library().heldEvents.emplace_back(eventName, parameters);
        return;
    }
    EventParameters members = GetDefaultParameters(eventName);
    for (const ABTest& test : Builder().settings.ABTests) {
        members.emplace_back(std::string(kAbPrefix) + test.Name, test.GroupID());
    }
    members.insert(members.end(), library().userProperties.begin(), library().userProperties.end());
    members.insert(members.end(), parameters.begin(), parameters.end());

    const std::string record = encodeEventRecord(members);
    library().pump->eventLog.push_back(record);
    logLibraryMessage(LogLevel::DEBUG, record);
    library().recordQueued.raise(record);
}

bool isReservedKey(const std::string& key) {
    if (!key.starts_with(kAbPrefix)) return false;
    logLibraryMessage(LogLevel::ERROR, "PROHIBITED ANALYTICS KEY: " + key + ", RESERVED FOR AB TESTS");
    return true;
}

void logLevelEvent(const std::string& eventName, const std::string& levelID, std::optional<int> seconds,
                   EventParameters parameters) {
    // Appended after the caller's parameters, so this level_id wins over one passed in. Empty
    // seconds become an absent value, which the encoder leaves out.
    parameters.emplace_back("level_id", levelID);
    parameters.emplace_back("level_duration", seconds);
    LogEvent(eventName, std::move(parameters));
}

void HandleApplicationLog(const LogMessage& message) {
    // The prefix test breaks a loop: queuing a record writes a library message, which would
    // otherwise be captured and queue another. It also comes before the token is taken, so the
    // library's own messages use up none.
    if (!library().pump || message.text.starts_with(kAnalyticsLogPrefix)) return;
    if (library().pump->takeLogToken()) {
        LogEventInternal(
            "log", {{"log_message", message.text}, {"log_stack", message.trace}, {"log_type", message.type}});
    } else {
        // FATAL is the highest level, so this notice is written whatever level is set.
        logLibraryMessage(LogLevel::FATAL,
                          "You are logging too much. Last Debug message wont be logged to analytics.");
    }
}

void receiveAdvertisingIdentifier() {
    const std::optional<std::string>& identifier = device().advertisingId;
    // User properties survive a restart, so the identifier counts as new only on its first arrival
    // or after it has changed. A missing identifier compares as an absent value.
    const bool known = std::ranges::any_of(library().userProperties, [&](const EventParameter& property) {
        return property.key == "idfa" && property.value == identifier;
    });
    if (identifier && !known) {
        // Set before the event is logged, so that the idfaCollected record already carries the
        // identifier.
        SetUserProperty("idfa", *identifier);
        LogEventInternal("idfaCollected");
    }
    // Listeners are told in every case, also when the identifier was known or is missing.
    library().advertisingIdReceived.raise(identifier);
}

}  // namespace

AnalyticsBuilder& Builder() {
    return library().builder;
}

void Init(const AnalyticsSettings& settings) {
    Library& self = library();
    if (self.pump) return;
    // Must come before the pump is added, since its awake reads PushInterval from the builder's
    // settings. When Builder().Build() leads here, both sides are the same object and the
    // assignment changes nothing.
    self.builder.settings = settings;
    Object& holder = Object::create("TarveloAnalytics");
    holder.keepAcrossScenes();
    self.pump = holder.add<EventPump>();

    self.userProperties = LoadUserProperties();
    // Properties set before the start go on top of the loaded ones, so for equal keys the newer
    // value wins.
    for (const auto& [key, value] : settings.InitProperties) {
        setParameter(self.userProperties, key, value);
    }
    if (!settings.InitProperties.empty()) SaveUserProperties(self.userProperties);

    // Needs the pump and the merged properties above. Logged any earlier, it would be held or lack
    // those properties; here it is queued ahead of the held events.
    LogEventInternal("session_start");
    for (const auto& [eventName, parameters] : std::exchange(self.heldEvents, {})) {
        LogEventInternal(eventName, parameters);
    }
    // Asked for after the saved properties are loaded, because the callback compares the
    // identifier with the saved "idfa".
    answerLater(receiveAdvertisingIdentifier);
    self.logCapture = engineLog().messageLogged.subscribe(HandleApplicationLog);
}

void LogEvent(const std::string& eventName, EventParameters parameters) {
    // A reserved key costs only its own parameter; the event is still logged with the others.
    std::erase_if(parameters, [](const EventParameter& parameter) { return isReservedKey(parameter.key); });
    LogEventInternal(eventName, parameters);
}

void LogScreen(const std::string& screenName) {
    LogEventInternal("screen", {{"screen_name", screenName}});
}

void LogButton(const std::string& screenName, const std::string& buttonName) {
    LogEventInternal("button", {{"screen_name", screenName}, {"button", buttonName}});
}

void LogAdDisplayed(AdType adType, const std::string& source, const std::optional<std::string>& levelID) {
    LogEventInternal("ad_displayed", {{"ad_type", adType}, {"ad_source", source}, {"level_id", levelID}});
}

void LogLevelStarted(const std::string& levelID, EventParameters parameters) {
    logLevelEvent("level_start", levelID, {}, std::move(parameters));
}

void LogLevelSucceeded(const std::string& levelID, std::optional<int> seconds, EventParameters parameters) {
    logLevelEvent("level_success", levelID, seconds, std::move(parameters));
}

void LogLevelFailed(const std::string& levelID, std::optional<int> seconds, EventParameters parameters) {
    logLevelEvent("level_failed", levelID, seconds, std::move(parameters));
}

void LogLevelResumed(const std::string& levelID, EventParameters parameters) {
    logLevelEvent("level_resumed", levelID, {}, std::move(parameters));
}

void LogAdjustAttribution(const Attribution& attribution) {
    EventParameters parameters{{"adid", attribution.adid},
                               {"network", attribution.network},
                               {"adgroup", attribution.adgroup},
                               {"campaign", attribution.campaign},
                               {"creative", attribution.creative},
                               {"clickLabel", attribution.clickLabel},
                               {"trackerName", attribution.trackerName},
                               {"trackerToken", attribution.trackerToken}};
    // An empty text is a value, not an absent one, so the encoder would send it as "". Removing it
    // here keeps unknown fields out of the record.
    std::erase_if(parameters, [](const EventParameter& parameter) { return parameter.value == ""; });
    LogEventInternal("attribution", parameters);
}

void SetUserProperty(const std::string& key, EventValue value) {
    if (isReservedKey(key)) return;
    // Before the file is loaded, saving would throw its contents away.
    if (!library().pump) return setParameter(Builder().settings.InitProperties, key, std::move(value));
    // Changes the value in memory first and then writes the whole list, so each call after Init
    // costs a file write.
    setParameter(library().userProperties, key, std::move(value));
    SaveUserProperties(library().userProperties);
}

void SetUserID(const std::string& userID) {
    SetUserProperty("user_id", userID);
}

int GetGroupForABTest(const std::string& abTestName) {
    const AnalyticsSettings& settings = Builder().settings;
    const auto test = std::ranges::find(settings.ABTests, abTestName, &ABTest::Name);
    // Gives 0 for a test that exists but does not include this player, which callers must tell
    // apart from the -1 below.
    if (test != settings.ABTests.end()) return test->GroupID();
    if (settings.LogLevel >= LogLevel::ERROR)
        logLibraryMessage(LogLevel::FATAL, "AB Test not found: " + abTestName);
    return -1;
}

Event<const std::optional<std::string>&>& AdvertisingIDReceived() {
    return library().advertisingIdReceived;
}

Event<const std::string&>& RecordQueued() {
    return library().recordQueued;
}

}  // namespace brakmoor::Analytics
