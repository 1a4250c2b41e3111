/*
 * Drives the ad code against the local ad service and watches what reaches the player, the
 * callbacks and the analytics log. Ads are requested first and answered while frames run, so the
 * tests run frames between asking and looking. Some endings are raised by hand on the service's
 * adEvent, which gives control over the order of events. Turning hasAds off makes requests fail.
 */
#include <set>

#include "core/player/DataController.h"
#include "platform/ui/graphics/Text.h"
#include "services/ads/AdManager.h"
#include "services/ads/RewardedVideo.h"
#include "services/application/ApplicationController.h"
#include "standins/ads/LocalAdService.h"
#include "support/GameTest.h"

namespace brakmoor {
namespace {

using testing::ElementsAre;

class AdsTest : public GameTest {
protected:
    static AdManager& manager() { return *AdManager::instance(); }
    // The cast is unchecked: it relies on the fixture having provided a LocalAdService.
    static LocalAdService& ads() { return static_cast<LocalAdService&>(service<AdService>()); }

    /// Plays a video that ends with those events, and gives the results its screen heard.
    std::vector<bool> resultsOf(std::initializer_list<AdEvent> ending) {
        // The ads are requested ahead, and the frame lets the answer arrive before the video is
        // played.
        ApplicationController::cacheInterstitial();
        runFrames();
        std::vector<bool> results;
        // The callback keeps a reference to the local vector, so the ending is raised before this
        // function returns.
        playRewardedVideo(AdRequestMenu::ExtraLife, manager(),
                          [&](bool completed) { results.push_back(completed); });
        for (const AdEvent event : ending) {
            ads().adEvent.raise(AdFormat::RewardedVideo, event);
        }
        return results;
    }
};

TEST_F(AdsTest, EveryEndOfAVideoIsReportedExactlyOnce) {
    using enum AdEvent;
    // The reward and the closing both arrive, yet one result is heard. A click, in the next
    // ending, does not count as a reward.
    EXPECT_THAT(resultsOf({RewardReceived, Closed}), ElementsAre(true));
    EXPECT_EQ(frameTime().scale, 0.f) << "the screen that asked starts the time again";
    EXPECT_THAT(resultsOf({Clicked, Closed}), ElementsAre(false));
    EXPECT_THAT(resultsOf({FailedToPlay, Closed}), ElementsAre(false));
    EXPECT_THAT(resultsOf({Expired}), ElementsAre(false));
    ads().hasAds = false;
    // With no ad to play no event is raised here, and the caller must still hear false.
    EXPECT_THAT(resultsOf({}), ElementsAre(false));
    // Of the five videos asked for, one was watched to its reward.
    EXPECT_EQ(events("rewarded_ad_completed").size(), 1u);
}

TEST_F(AdsTest, OneRequestIsUnderWayAtATimeAndAFailedOneCanBeRepeated) {
    int answers = 0;
    const Subscription counting = ads().adEvent.subscribe([&](AdFormat, AdEvent) { ++answers; });
    ads().hasAds = false;
    for (int round = 1; round <= 2; ++round) {
        manager().RequestInterstitial();
        manager().RequestInterstitial();
        runFrames();
        // The second request of a round adds no answer, so the count equals the round. Round 2
        // shows that the failure in round 1 has cleared the way for another request.
        EXPECT_EQ(answers, round);
    }
}

TEST_F(AdsTest, AnAdFreePlayerIsAskedToWatchNothing) {
    prefs().set("adFree", true);
    // The flag is kept in the data folder, so the app finds it when it starts again.
    restart();
    ApplicationController::displayBanner();
    runFrames(3);
    EXPECT_FALSE(manager().isInterstitialLoaded() || manager().isRewardBasedVideoLoaded());
    EXPECT_TRUE(events("ad_displayed").empty());
}

TEST_F(AdsTest, ABannerTakenAwayWhileItLoadsNeverShows) {
    ApplicationController::displayBanner();
    // No frame has run since the banner was asked for, so its load is answered after it was taken
    // away.
    ApplicationController::hideBanner();
    runFrames(2);
    EXPECT_TRUE(events("ad_displayed").empty());
    ApplicationController::displayBanner();
    runFrames(2);
    EXPECT_EQ(events("ad_displayed").size(), 1u);
}

TEST_F(AdsTest, EachBannerBringsTheNextTipAndALongOneChangesItsOwn) {
    // Gives the text of an active label that starts with "Tip", the last one if there are several,
    // or an empty string if there is none.
    const auto tipShown = [] {
        std::string text;
        keptRoot().forEach([&](const Object& part) {
            if (const Text* label = part.get<Text>();
                label && part.isActive() && label->text().starts_with("Tip"))
                text = label->text();
        });
        return text;
    };
    std::vector<std::string> tips;
    for (int banner = 0; banner < 2; ++banner) {
        ApplicationController::displayBanner();
        runFrames(2);
        tips.push_back(tipShown());
        ApplicationController::hideBanner();
        runFrames();
    }
    ApplicationController::displayBanner();
    runFrames(2);
    tips.push_back(tipShown());
    // The third banner stays up this time, so a new tip can only come from its own change.
    runSeconds(8.5f);
    tips.push_back(tipShown());
    // Three banners and one change give four texts; a repeated one would make the set smaller.
    EXPECT_EQ(std::set(tips.begin(), tips.end()).size(), 4u) << testing::PrintToString(tips);
}

TEST_F(AdsTest, InterstitialsWaitForTheStampAndImpressionsAreLoggedOnce) {
    ApplicationController::displayInterstitial();
    EXPECT_EQ(DataController::adImpressions(), 0);

    loadGameScene("");
    // A stamp equal to the present moment is enough to let the interstitial through.
    DataController::interstitialTimeStamp.set(localTimestamp());
    ApplicationController::displayInterstitial();
    runFrames(2);
    EXPECT_EQ(DataController::adImpressions(), 1);
    ASSERT_EQ(events("house_impression").size(), 1u);
    EXPECT_EQ(events("house_impression")[0]["house_adunit_format"], "Interstitial");
    // The revenue must be absent as a key, not logged as zero.
    EXPECT_FALSE(events("house_impression")[0].contains("house_publisher_revenue"));
}

}  // namespace
}  // namespace brakmoor
