/*
 * Turns events of the advertising service into log entries and analytics events. onEnable()
 * subscribes three free functions, which keep no state: set-up goes to the log, while loaded
 * banners and tracked impressions go to QXAnalytics.
 */
#include "services/ads/AdAnalytics.h"

#include "platform/base/Log.h"
#include "platform/services/AdService.h"
#include "services/analytics/QXAnalytics.h"

namespace brakmoor {
namespace {

void logSetUp() {
    writeLog({.type = LogType::Warning, .text = "AdAnalytics:OnSdkInitializedEvent", .quiet = true});
}

void logBanner(AdFormat format, AdEvent event) {
    // The listener hears events of every format, so the others are dropped here.
    if (format != AdFormat::Banner || event != AdEvent::Loaded) return;
    QXAnalytics::LogEvent("ad_displayed", {{"ad_type", "BANNER"}, {"ad_source", "Game Over"}});
}

void logImpression(const AdImpression& impression) {
    // With a short name of "xy", the event is "xy_impression" and its first parameter "xy_adunit".
    const std::string prefix = service<AdService>().shortName() + "_";
    EventParameters parameters{{"adunit", impression.adUnit},
                               {"adunit_name", impression.adUnitName},
                               {"adunit_format", impression.adUnitFormat},
                               {"id", impression.id},
                               {"currency", impression.currency},
                               {"publisher_revenue", impression.publisherRevenue},
                               {"network_name", impression.networkName},
                               {"network_placement_id", impression.networkPlacementId},
                               {"adgroup_id", impression.adGroupId},
                               {"adgroup_name", impression.adGroupName},
                               {"adgroup_type", impression.adGroupType},
                               {"adgroup_priority", impression.adGroupPriority},
                               {"country", impression.country},
                               {"precision", impression.precision}};
    // The prefix is added in one pass, so a new entry in the list above is written without it.
    for (EventParameter& parameter : parameters) {
        parameter.key.insert(0, prefix);
    }
    QXAnalytics::LogEvent(prefix + "impression", std::move(parameters));
}

}  // namespace

void AdAnalytics::onEnable() {
    AdService& ads = service<AdService>();
    listen(ads.setUpCompleted, logSetUp);
    listen(ads.adEvent, logBanner);
    listen(ads.impressionTracked, logImpression);
}

void AdAnalytics::start() {
    // Set-up may have finished before this component began to listen; that event has passed, so it
    // is logged from here.
    if (service<AdService>().isSetUp()) logSetUp();
}

}  // namespace brakmoor
