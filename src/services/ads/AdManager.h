// The adapter to the advertising service. Outlives scenes. It does nothing until the service is set up, and
// asks for nothing while the player is ad-free. Screens show ads through ApplicationController.
#pragma once

#include <array>

#include "platform/scene/Scene.h"
#include "platform/services/AdService.h"

namespace brakmoor {

class AdManager : public Component, public Singleton<AdManager> {
public:
    /// Replaces the one handler of a rewarded video's result: true when the reward is earned, false when the
    /// video is closed early. It outlives the scene, so capture a Handle or clear it in onDisable.
    static void SetRewardedVideoHandler(std::function<void(bool rewarded)> handler);
    static Event<>& rewardedVideoLoaded();

    /// A request while another of its kind is under way is ignored.
    void RequestInterstitial() { request(AdFormat::Interstitial); }
    void RequestRewarded() { request(AdFormat::RewardedVideo); }
    void RequestBanner();
    void DestroyBanner();
    bool isInterstitialLoaded() const { return isReady(AdFormat::Interstitial); }
    bool isRewardBasedVideoLoaded() const { return isReady(AdFormat::RewardedVideo); }
    void ShowInterstitial() { show(AdFormat::Interstitial); }
    void ShowRewardBasedVideo();

protected:
    void awake() override { keepFirstInstance(); }
    void onEnable() override;
    void start() override;

private:
    void OnInit();
    void onAdEvent(AdFormat format, AdEvent event);
    void request(AdFormat format);
    bool isReady(AdFormat format) const;
    void show(AdFormat format);

    bool isInit = false;
    bool awaitingResult_ = false;
    /// By AdFormat.
    std::array<bool, 3> inRequest_{};
};

}  // namespace brakmoor
