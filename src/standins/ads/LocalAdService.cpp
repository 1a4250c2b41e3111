/*
 * Plays the ad service inside the process: a request marks its format as loaded, show spends that
 * mark on one advert, and the outcome goes out as events through answerLater. A banner doesn't
 * wait for show; it is put up when its request is answered.
 */
#include "standins/ads/LocalAdService.h"

#include "platform/base/Enum.h"
#include "platform/scene/Scene.h"
#include "platform/services/Answers.h"
#include "platform/storage/Secrets.h"

namespace brakmoor {

void LocalAdService::loadPlugins(AdFormat, const std::string&) {
    answerLater([this] {
        if (!std::exchange(setUp_, true)) setUpCompleted.raise();
    });
}

void LocalAdService::request(const AdRequest& request) {
    const bool isBanner = request.format == AdFormat::Banner;
    if (isBanner) bannerWanted_ = true;
    answerLater([this, request, isBanner] {
        // bannerWanted_ is read when the answer runs, so a destroyBanner since the request turns
        // this into Failed.
        const bool filled = hasAds && (!isBanner || bannerWanted_);
        loaded_[static_cast<int>(request.format)] = filled;
        if (filled && isBanner) banner_ = present(request.format, request.adUnit);
        adEvent.raise(request.format, filled ? AdEvent::Loaded : AdEvent::Failed);
    });
}

void LocalAdService::show(AdFormat format, const std::string& adUnit) {
    // Reading clears the flag, so one load pays for one showing; a second call without a new
    // request raises no event.
    if (!std::exchange(loaded_[static_cast<int>(format)], false)) return;
    present(format, adUnit);
}

void LocalAdService::destroyBanner(const std::string&) {
    bannerWanted_ = false;
    if (banner_) banner_->destroy();
}

Object& LocalAdService::present(AdFormat format, const std::string& adUnit) {
    const std::string formatName(enumName(format));
    const AdImpression impression{.adUnit = adUnit,
                                  .adUnitName = formatName,
                                  .adUnitFormat = formatName,
                                  .id = randomHex(16),
                                  .networkName = shortName()};
    answerLater([this, format, impression] {
        adEvent.raise(format, AdEvent::Shown);
        impressionTracked.raise(impression);
    });
    Object& advert = instantiate("Ads/" + formatName);
    advert.keepAcrossScenes();
    return advert;
}

}  // namespace brakmoor
