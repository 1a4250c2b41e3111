/*
 * Plays a rewarded video through ApplicationController and turns its outcome into log events and
 * an answer for the screen. With no video to play, the answer comes within the call; otherwise a
 * handler left with AdManager brings it. A closed video logs one event, and a completed one logs
 * two through logRewardedVideoWatched.
 */
#include "services/ads/RewardedVideo.h"

#include "core/player/DataController.h"
#include "services/ads/AdManager.h"
#include "services/analytics/QXAnalytics.h"
#include "services/application/ApplicationController.h"

namespace brakmoor {
namespace {

void logResult(AdRequestMenu placement, bool completed) {
    if (!completed) return QXAnalytics::LogEvent("rewarded_ad_closed", {{"ad_source", placement}});
    logRewardedVideoWatched(enumName(placement));
}

}  // namespace

void logRewardedVideoWatched(std::string_view source) {
    for (const char* eventName : {"ad_displayed", "rewarded_ad_completed"}) {
        QXAnalytics::LogEvent(eventName, {{"ad_type", "REWARDED"}, {"ad_source", std::string(source)}});
    }
}

bool isRewardedVideoAvailable() {
    return AdManager::instance()->isRewardBasedVideoLoaded() && !DataController::adFree();
}

void playRewardedVideo(AdRequestMenu placement, Component& owner, std::function<void(bool)> finished) {
    // Read before displayRewarded, because showing or requesting a video can change what AdManager
    // reports as loaded.
    const bool available = isRewardedVideoAvailable();
    ApplicationController::displayRewarded(placement);
    if (!available) return finished(false);
    AdManager::SetRewardedVideoHandler(
        [placement, alive = Handle<Component>(owner), finished = std::move(finished)](bool completed) {
            AdManager::SetRewardedVideoHandler(nullptr);
            logResult(placement, completed);
            if (alive) finished(completed);
        });
}

}  // namespace brakmoor
