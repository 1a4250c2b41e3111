// The advertising service: banners, interstitials and rewarded videos, each on an ad unit.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Event.h"
#include "platform/base/Math.h"

namespace brakmoor {

enum class AdFormat { Banner, Interstitial, RewardedVideo };

enum class AdEvent {
    Loaded,
    Failed,
    Shown,
    Clicked,
    Closed,
    Expired,
    /// Banners only.
    Expanded,
    Collapsed,
    /// Rewarded videos only; the reward comes before Closed.
    RewardReceived,
    FailedToPlay,
    LeavingApplication
};

struct AdRequest {
    AdFormat format = AdFormat::Banner;
    std::string adUnit;
    /// For a banner, which stands at the bottom centre of the screen.
    Size2 largestSize{0};
};

struct AdImpression {
    std::string adUnit;
    std::string adUnitName;
    std::string adUnitFormat;
    std::string id;
    std::string currency;
    std::optional<double> publisherRevenue;
    std::string networkName;
    std::string networkPlacementId;
    std::string adGroupId;
    std::string adGroupName;
    std::string adGroupType;
    std::optional<int> adGroupPriority;
    std::string country;
    std::string precision;
};

/// Events are raised at the start of a frame or by the player's input, never from inside a call. No request
/// carries keywords, a location or a customer id.
class AdService {
public:
    virtual ~AdService() = default;

    /// One lower-case word, which forms the keys of impression events.
    virtual std::string shortName() const = 0;
    virtual bool isSetUp() const = 0;
    virtual void loadPlugins(AdFormat format, const std::string& adUnit) = 0;
    /// Answered by Loaded or Failed. A banner shows as soon as it has loaded.
    virtual void request(const AdRequest& request) = 0;
    virtual bool isReady(AdFormat format, const std::string& adUnit) const = 0;
    virtual void show(AdFormat format, const std::string& adUnit) = 0;
    virtual void destroyBanner(const std::string& adUnit) = 0;

    Event<> setUpCompleted;
    Event<AdFormat, AdEvent> adEvent;
    Event<const AdImpression&> impressionTracked;
};

}  // namespace brakmoor
