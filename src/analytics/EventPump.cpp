/*
 * Sends the queue as one form post at a time. update starts APIRequest when the interval has
 * passed, and the batch then waits in inFlight_ while new events gather in eventLog. Each save
 * writes both lists, so a restart in mid-upload loses neither.
 */
#include "analytics/EventPump.h"

#include "analytics/AnalyticsFiles.h"
#include "analytics/LibraryLog.h"
#include "platform/Process.h"
#include "platform/net/Http.h"

namespace brakmoor {
namespace {

constexpr float kTokensPerSecond = 0.3f;
constexpr float kSecondsAddedByFailure = 1.f;

std::string asJsonArray(const std::vector<std::string>& records) {
    std::string list;
    for (const std::string& record : records) {
        list += (list.empty() ? "" : ",") + record;
    }
    return "[" + list + "]";
}

}  // namespace

bool EventPump::takeLogToken() {
    // The first 50 messages may come in a burst; after that update earns 0.3 tokens a second,
    // about one message every 3.3 seconds.
    if (debugLogTokens_ < 1.f) return false;
    debugLogTokens_ -= 1.f;
    return true;
}

void EventPump::awake() {
    // Remembered because failures lengthen the shared setting, and a success restores it.
    initialPushInterval_ = Analytics::Builder().settings.PushInterval;
    eventLog = LoadEventLog();
}

void EventPump::update() {
    debugLogTokens_ += frameTime().realDelta * kTokensPerSecond;
    const bool due = lastPush_ < frameTime().now - Analytics::Builder().settings.PushInterval;
    if (due && !eventLog.empty() && inFlight_.empty()) startRoutine(APIRequest());
}

void EventPump::onApplicationPause(bool paused) {
    if (paused) save();
}

Routine EventPump::APIRequest() {
    AnalyticsSettings& settings = Analytics::Builder().settings;
    lastPush_ = frameTime().now;
    inFlight_ = std::exchange(eventLog, {});
    // Saved before the wait, while the batch still counts as undelivered.
    save();

    Form form;
    form.add("datas", asJsonArray(inFlight_));
    logLibraryMessage(LogLevel::DEBUG, "APIRequest: " + form.value("datas"));
    const std::string url = fmt::format("{}/eventv{}", settings.Endpoint, kAnalyticsApiVersion);
    const HttpReply reply = co_await postForm(url, form);

    if (reply.ok()) {
        settings.PushInterval = initialPushInterval_;
    } else {
        logLibraryMessage(LogLevel::WARNING, "API ERROR: " + reply.error);
        eventLog.insert(eventLog.end(), inFlight_.begin(), inFlight_.end());
        // From an interval of 3, two failures in a row give 5 seconds.
        settings.PushInterval += kSecondsAddedByFailure;
    }
    // Must precede the save, which would otherwise write the finished batch again.
    inFlight_.clear();
    save();
}

void EventPump::save() const {
    std::vector<std::string> undelivered = eventLog;
    undelivered.insert(undelivered.end(), inFlight_.begin(), inFlight_.end());
    SaveEventLog(undelivered);
}

}  // namespace brakmoor
