/*
 * Runs the app's start-up, keeps the play-time total, and stands between the screens and
 * AdManager. awake applies the cached settings and starts a sync, onEnable subscribes to settings,
 * saving and notification events, and start applies the player's quality, counts the launch and
 * fetches ads. The ad calls check the player's ad-free state and the loaded state first, and
 * request an ad where one is missing. Messages from the platform are stored and then synced, or
 * handed to grantPushPayload.
 */
#include "services/application/ApplicationController.h"

#include "core/player/DataController.h"
#include "core/racing/RacingController.h"
#include "core/settings/Config.h"
#include "platform/render/Frame.h"
#include "platform/services/SocialService.h"
#include "platform/text/Localization.h"
#include "services/ads/AdManager.h"
#include "services/analytics/QXAnalytics.h"
#include "services/application/Dialogs.h"
#include "services/application/PushPayload.h"
#include "services/notifications/QXNotifications.h"

namespace brakmoor {
namespace {

constexpr int kLowestQualityFrameRate = 30;
constexpr int kFrameRate = 60;

// Levels outside 0 to 3 are clamped, while the frame rate is chosen from the raw level: -1 gives
// quality 0 at 30 frames, and 5 gives quality 3 at 60.
void applyQuality(int level) {
    graphicsSettings().qualityLevel = std::clamp(level, 0, 3);
    screen().frameRateCap = level <= 0 ? kLowestQualityFrameRate : kFrameRate;
}

void openedFromNotification(const std::string& extraData) {
    QXAnalytics::LogEvent("push_notification_clicked", {{"extra_data", extraData}});
}

void tellSavingFailed() {
    dialogs().popupRequested.raise(
        {translate("warning"), translate("savingfailed", prefs().folder()), {{translate("ok")}}});
}

}  // namespace

void ApplicationController::awake() {
    if (!keepFirstInstance()) return;
    applyCachedSettings();
    SyncWithWeb(SyncType::ALL);
    auto& social = service<SocialService>();
    // The social service can outlast this object's start-up, so it is asked first and not
    // initialised twice. Nothing waits for it, hence the empty callback.
    if (!social.isInitialised()) social.initialise([] {});
}

void ApplicationController::onEnable() {
    // QXNotifications raises this event while it sets itself up, so the listener has to be in
    // place before the first call that does so.
    listen(QXNotifications::OnOpenedFromNotification(), openedFromNotification);
    listen(playerEvents().qualityChanged, applyQuality);
    listen(prefs().savingFailed, tellSavingFailed);
    // A replaced state brings its own quality level, which still has to reach the graphics
    // settings and the frame cap. The camera goes back to HOOD whatever the new state holds.
    listen(playerEvents().stateReplaced, [] {
        applyQuality(DataController::qualityLevel());
        DataController::cameraMode.set(CameraMode::HOOD);
    });
}

void ApplicationController::start() {
    applyQuality(DataController::qualityLevel());
    screen().keepScreenOn = true;
    DataController::launchCount.add(1);
    // The count already includes this launch, so 1 means the first one. Testing before the add
    // would look for the wrong number.
    if (DataController::launchCount() == 1) DataController::firstLaunchVersion.set(kGameVersion);
    cacheInterstitial();
    if (DataController::cameraMode() == CameraMode::NONE) DataController::cameraMode.set(CameraMode::HOOD);
    startRoutine(fetchRaceConfiguration());
}

float ApplicationController::totalPlayTime() {
    UpdateTotalPlayedSeconds();
    return DataController::totalPlayedSeconds();
}

// Adds the real time since the last count. With a total of 100, a marker of 20 and a clock at 50,
// the total becomes 130 and the marker 50, so a second call in the same frame adds nothing.
void ApplicationController::UpdateTotalPlayedSeconds() {
    SetTotalPlayedSeconds(DataController::totalPlayedSeconds() +
                          (frameTime().realNow - addedPlayTimeThisSession));
}

// Total and marker move together. If the marker stayed behind, the session time before a restore
// would be added on top of the restored total at the next update.
void ApplicationController::SetTotalPlayedSeconds(float seconds) {
    DataController::totalPlayedSeconds.set(seconds);
    addedPlayTimeThisSession = frameTime().realNow;
}

// Removing the dots leaves one number to parse. An empty or unparsable version gives 0.
int ApplicationController::GetFirstLaunchBuildVersionIntValue() {
    int number = 0;
    return parseValue(replaceAll(DataController::firstLaunchVersion(), ".", ""), number) ? number : 0;
}

std::string ApplicationController::GetLastUnlockedArea() {
    return RacingController::instance()->lastUnlockedMap().name;
}

std::string ApplicationController::GetLastUnlockedRace() {
    return std::to_string(RacingController::instance()->lastUnlockedMap().lastRaceId);
}

void ApplicationController::displayBanner() {
    if (!DataController::adFree()) AdManager::instance()->RequestBanner();
}

// Has no ad-free check, so a banner that is already up can still be taken down once the player is
// ad-free.
void ApplicationController::hideBanner() {
    AdManager::instance()->DestroyBanner();
}

void ApplicationController::cacheInterstitial() {
    if (DataController::adFree()) return;
    AdManager& ads = *AdManager::instance();
    if (!ads.isInterstitialLoaded()) {
        ads.RequestInterstitial();
        QXAnalytics::LogEvent("interstitial_ad_requested");
    }
    if (!ads.isRewardBasedVideoLoaded()) {
        ads.RequestRewarded();
        QXAnalytics::LogEvent("interstitial_ad_requested");
    }
}

void ApplicationController::displayInterstitial() {
    // A time stamp of 0 means that no interstitial is due at all. Otherwise it is the first moment
    // one may show: with 1000, a call at 999 returns and a call at 1000 goes on.
    const int allowedFrom = DataController::interstitialTimeStamp();
    if (allowedFrom == 0 || DataController::adFree() || localTimestamp() < allowedFrom) return;
    AdManager& ads = *AdManager::instance();
    if (!ads.isInterstitialLoaded()) {
        QXAnalytics::LogEvent("interstitial_ad_not_loaded");
        // This call shows nothing; the request is for a later one. The display is not recorded
        // either, so the time stamp is left as it was.
        return ads.RequestInterstitial();
    }
    for (const char* eventName : {"ad_displayed", "interstitial_ad_show"}) {
        QXAnalytics::LogEvent(eventName, {{"ad_type", "INTERSTITIAL"}, {"ad_source", "Game Over"}});
    }
    DataController::recordInterstitialDisplay();
    ads.ShowInterstitial();
}

void ApplicationController::displayRewarded(AdRequestMenu menu) {
    if (DataController::adFree()) return;
    AdManager& ads = *AdManager::instance();
    if (!ads.isRewardBasedVideoLoaded()) {
        QXAnalytics::LogEvent("rewarded_ad_not_loaded", {{"ad_source", menu}});
        return ads.RequestRewarded();
    }
    // Comes after the loaded check, so a call that finds no video leaves game time running.
    if (menu == AdRequestMenu::ExtraLife || menu == AdRequestMenu::Skip) frameTime().scale = 0.f;
    DataController::recordInterstitialDisplay();
    ads.ShowRewardBasedVideo();
    QXAnalytics::LogEvent("rewarded_ad_show", {{"ad_source", menu}});
}

void ApplicationController::pushNotificationReceived(std::string_view json) {
    grantPushPayload(json);
}

void ApplicationController::referrerReceived(const std::string& referrer) {
    // Stored before the sync starts, so that the sync can find the new value.
    DataController::referrer.set(referrer);
    SyncWithWeb(SyncType::USER);
}

void ApplicationController::pushRegistrationComplete(const std::string& token) {
    DataController::pushToken.set(token);
    SyncWithWeb(SyncType::USER);
}

void ApplicationController::setupLocalNotifications() {
    using namespace std::chrono;
    const LocalTime now = localNow();
    const auto remind = [](LocalTime time, const char* term, const char* data) {
        return QXNotifications::Schedule(time, "Brakmoor", translate(term), data);
    };
    // Clears the earlier reminders first, so that calling this again replaces them and does not
    // pile up a second set.
    QXNotifications::CancelAllNotifications();
    DataController::pushIDs[0].set(remind(now + days(1), "pushmessage1", "push1"));
    DataController::pushIDs[1].set(remind(now + days(7), "pushmessage", "push2"));
    DataController::pushIDs[2].set(remind(now + days(30), "pushmessage", "push3"));
    // On those two days another reminder falls on the Saturday anyway.
    if (weekdayOf(now) != Thursday && weekdayOf(now) != Friday)
        remind(Extensions::Next(now, Saturday), "pushmessage", "push4");
    // From a Thursday this is the Saturday reminder; from a Friday it is the one-day reminder
    // above.
    remind(now + days(2), "pushmessage", "push4");
}

}  // namespace brakmoor
