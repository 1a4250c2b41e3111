// Starts the app, counts the play time, and is the way in for ads and for messages from the platform.
// Outlives scenes. The session's shared values are in core/AppState.h.
#pragma once

#include "core/AppState.h"
#include "core/settings/Sync.h"
#include "platform/scene/Scene.h"

namespace brakmoor {

class ApplicationController : public Component, public Singleton<ApplicationController> {
public:
    /// Returns at once.
    void SyncWithWeb(SyncType type) { startRoutine(syncWithServer(type)); }

    /// In seconds, brought up to date.
    float totalPlayTime();
    void UpdateTotalPlayedSeconds();
    /// Replaces the total, as after a cloud restore.
    void SetTotalPlayedSeconds(float seconds);

    /// "1.4.11" gives 1411; 0 when unknown.
    static int GetFirstLaunchBuildVersionIntValue();
    static std::string GetLastUnlockedArea();
    static std::string GetLastUnlockedRace();
    static void userProfileChanged() { appState().profileChanged.raise(); }

    // Nothing is asked for or shown while the player is ad-free.
    static void displayBanner();
    static void hideBanner();
    /// Asks for an interstitial and a rewarded video, unless they are loaded.
    static void cacheInterstitial();
    static void displayInterstitial();
    /// The result goes to AdManager::SetRewardedVideoHandler's handler. For ExtraLife and Skip game time
    /// stops, and that handler starts it again.
    static void displayRewarded(AdRequestMenu menu);

    // For the platform to call.
    void pushNotificationReceived(std::string_view json);
    void referrerReceived(const std::string& referrer);
    void pushRegistrationComplete(const std::string& token);

    /// Schedules the reminders to come back and play. Nothing calls it, on purpose: the reminders are
    /// kept ready, and the start-up does not schedule them.
    static void setupLocalNotifications();

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void onApplicationPause(bool) override { UpdateTotalPlayedSeconds(); }
    void onApplicationQuit() override { UpdateTotalPlayedSeconds(); }
    /// The start-up sequence comes before any screen starts.
    int order() const override { return -1000; }

private:
    /// The real time up to which play is already counted.
    float addedPlayTimeThisSession = 0.f;
};

}  // namespace brakmoor
