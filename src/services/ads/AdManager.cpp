/*
 * Passes ad requests and shows to the advertising service and turns its events back into one
 * result for the caller. start() loads the plugins, and OnInit() opens the gate that request(),
 * show() and isReady() check. inRequest_ holds back a second request of a format until the first
 * has loaded or failed, and awaitingResult_ lets one shown video report once.
 */
#include "services/ads/AdManager.h"

#include "core/player/DataController.h"
#include "core/settings/Config.h"
#include "platform/base/Log.h"

namespace brakmoor {
namespace {

constexpr int kBannerHeight = 90;

// Held through state() and not in the component, so the static functions work without an instance.
struct RewardedVideo {
    Event<> loaded;
    std::function<void(bool)> finished;
};

const std::string& adUnit(AdFormat format) {
    // at() throws when the configuration has no unit under the format's name.
    return config().adUnits.at(std::string(enumName(format)));
}

}  // namespace

void AdManager::SetRewardedVideoHandler(std::function<void(bool)> handler) {
    state<RewardedVideo>().finished = std::move(handler);
}

Event<>& AdManager::rewardedVideoLoaded() {
    return state<RewardedVideo>().loaded;
}

void AdManager::onEnable() {
    listen(service<AdService>().setUpCompleted, &AdManager::OnInit);
    listen(service<AdService>().adEvent, &AdManager::onAdEvent);
}

void AdManager::start() {
    for (const AdFormat format : enumValues<AdFormat>()) {
        service<AdService>().loadPlugins(format, adUnit(format));
    }
}

void AdManager::OnInit() {
    // Set before the two requests, which would otherwise return without asking.
    isInit = true;
    writeLog({.type = LogType::Warning, .text = "IsInit:True", .quiet = true});
    RequestInterstitial();
    RequestRewarded();
}

void AdManager::onAdEvent(AdFormat format, AdEvent event) {
    if (event == AdEvent::Loaded || event == AdEvent::Failed) inRequest_[static_cast<int>(format)] = false;
    if (format != AdFormat::RewardedVideo) return;

    RewardedVideo& video = state<RewardedVideo>();
    if (event == AdEvent::Loaded) video.loaded.raise();
    // Its caller may have stopped the game until it hears back, so a video that never plays counts as closed.
    const bool rewarded = event == AdEvent::RewardReceived;
    const bool ended =
        rewarded || event == AdEvent::Closed || event == AdEvent::FailedToPlay || event == AdEvent::Expired;
    // A reward is usually followed by a close; the first of them clears the flag, so the second is
    // ignored.
    if (!ended || !std::exchange(awaitingResult_, false)) return;
    // A copy, as the handler may replace itself.
    const auto handler = rewarded ? std::exchange(video.finished, nullptr) : video.finished;
    // A reward uses the handler up, while a video closed early leaves it in place for another try.
    if (handler) handler(rewarded);
}

void AdManager::ShowRewardBasedVideo() {
    // Set before the video is shown, so that an event raised during the call is not missed.
    awaitingResult_ = isInit;
    show(AdFormat::RewardedVideo);
}

void AdManager::RequestBanner() {
    DestroyBanner();
    request(AdFormat::Banner);
}

void AdManager::DestroyBanner() {
    if (isInit) service<AdService>().destroyBanner(adUnit(AdFormat::Banner));
}

void AdManager::request(AdFormat format) {
    // The exchange comes last, so a request refused for the other two reasons does not mark the
    // format as under way.
    if (!isInit || DataController::adFree() || std::exchange(inRequest_[static_cast<int>(format)], true))
        return;
    const Size2 largestSize = format == AdFormat::Banner ? Size2(screen().size.x, kBannerHeight) : Size2(0);
    service<AdService>().request({format, adUnit(format), largestSize});
}

bool AdManager::isReady(AdFormat format) const {
    return isInit && service<AdService>().isReady(format, adUnit(format));
}

void AdManager::show(AdFormat format) {
    if (isInit) service<AdService>().show(format, adUnit(format));
}

}  // namespace brakmoor
