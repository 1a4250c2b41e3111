/*
 * Starts the library with five sample tests, logs the group drawn for each, and ties the scene's
 * handlers to sample calls. The label shows the advertising identifier when the library reports
 * it.
 */
#include "analytics/AnalyticsDemo.h"

#include "analytics/Analytics.h"
#include "platform/base/Log.h"
#include "platform/scene/Bindings.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/graphics/Text.h"

namespace brakmoor {
namespace {

void setSampleProperties() {
    Analytics::SetUserProperty("sample_count", 42);
    Analytics::SetUserProperty("sample_share", 0.25);
    Analytics::SetUserProperty("sample_text", "hello");
    Analytics::SetUserID("demo-user");
}

}  // namespace

void AnalyticsDemo::bind(Bindings& scene) {
    scene.reference("idfaLabel", idfaLabel_);
    scene.handler("setProperties", setSampleProperties);
    scene.handler("logButton", [] { Analytics::LogButton("demo", "abtestbutton"); });
    scene.handler("wipePreferences", [] { prefs().deleteAll(); });
}

void AnalyticsDemo::onEnable() {
    listen(Analytics::AdvertisingIDReceived(), [this](const std::optional<std::string>& identifier) {
        // Without an identifier the label reads just "IDFA: ".
        idfaLabel_->setText("IDFA: " + identifier.value_or(""));
    });
}

void AnalyticsDemo::start() {
    // The test draws live in the preference store, so wiping it first makes each run draw anew. It
    // must precede Build, which logs an event and thereby draws for every test.
    prefs().deleteAll();
    std::vector<ABTest> tests;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        // A draw below 0.5 gives group 1, any other gives group 0.
        tests.push_back({0.5f, name, 1});
    }
    Analytics::Builder().SetLogLevel(LogLevel::DEBUG).SetAbTests(tests).Build();
    for (const ABTest& test : tests) {
        logInfo("Test {}: group {}", test.Name, Analytics::GetGroupForABTest(test.Name));
    }
}

}  // namespace brakmoor
