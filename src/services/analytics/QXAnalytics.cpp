/*
 * Passes events and screens on to the analytics library, adding the player's and the level's
 * current state to events. awake builds the library with the log level that bind takes from the
 * scene, so bind has to come first. The logging calls are static and need no instance at hand.
 */
#include "services/analytics/QXAnalytics.h"

#include "analytics/Analytics.h"
#include "core/AppState.h"
#include "core/player/DataController.h"
#include "core/settings/Config.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {

void QXAnalytics::bind(Bindings& scene) {
    scene.value("logLevel", logLevel);
}

// Built here rather than in `start`, so that what other components log as they start has somewhere to go.
void QXAnalytics::awake() {
    if (!keepFirstInstance()) return;
    Analytics::Builder()
        .SetLogLevel(logLevel)
        .SetApp(config().packageId, kGameVersion, config().analyticsServer)
        .Build();
}

void QXAnalytics::LogEvent(const std::string& eventName, EventParameters data) {
    const AnalyticsContext& context = appState().analytics;
    setParameter(data, "total_coins", DataController::coins());
    setParameter(data, "player_level", DataController::playerLevel());
    setParameter(data, "vip_level", DataController::playerVipLevel());
    // The context counts levels from zero and the log from one: level_id 0 is sent as 1.
    setParameter(data, "level_id", context.level_id + 1);
    setParameter(data, "map_name", context.map_name);
    setParameter(data, "game_type", context.game_type);
    setParameter(data, "game_mode", context.game_mode);
    Analytics::LogEvent(eventName, std::move(data));
}

void QXAnalytics::LogScreen(const std::string& screenName) {
    Analytics::LogScreen(screenName);
}

}  // namespace brakmoor
