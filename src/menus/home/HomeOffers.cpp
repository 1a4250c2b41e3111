/*
 * Keeps the offer icons of the home screen in step with the store, the ads and what the player has
 * already done. display refreshes everything, and two events refresh parts of it later: a loaded
 * rewarded video and a change of the store's offers. The buttons try the store's own offer through
 * takeOffer first, and the rate and like buttons fall back to acting themselves.
 */
#include "menus/home/HomeOffers.h"

#include "core/player/DataController.h"
#include "menus/director/StartupQueue.h"
#include "platform/base/Strings.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "services/ads/AdManager.h"
#include "services/ads/RewardedVideo.h"
#include "services/application/ApplicationController.h"
#include "widgets/navigation/Storefront.h"
#include "widgets/sound/MenuSoundController.h"

namespace brakmoor {
namespace {

// Null both without a store and without such an offer, which callers treat alike.
const FreeOfferData* openOffer(FreeOfferType type) {
    Storefront* store = Storefront::find();
    return store ? store->getOfferWithType(type) : nullptr;
}

/// False when the store has no such offer.
bool takeOffer(FreeOfferType type) {
    const FreeOfferData* offer = openOffer(type);
    // An offer was found, so there is a store and it needs no second test.
    if (offer) Storefront::find()->buttonOfferClicked(*offer);
    return offer != nullptr;
}

}  // namespace

void HomeOffers::bind(Bindings& scene) {
    scene.reference("watchAndEarnGO", watchAndEarnGO);
    scene.reference("watchAndEarnReward", watchAndEarnReward);
    scene.reference("gameOfferIconGO", gameOfferIconGO);
    scene.reference("gameOfferImageGO", gameOfferImageGO);
    // The picture is fetched later without a test for null, so a scene that lacks it is rejected
    // here.
    if (!gameOfferImageGO->get<Image>()) scene.node().fail("needs a picture on gameOfferImageGO");
    scene.reference("rateIconGO", rateIconGO);
    scene.reference("likeIconGO", likeIconGO);
    scene.reference("likeIconCoinsGO", likeIconCoinsGO);
    scene.reference("likeIconCoinsLabel", likeIconCoinsLabel);
    scene.handler("buttonWatchAndEarnClicked", &HomeOffers::buttonWatchAndEarnClicked);
    scene.handler("buttonRateUsClicked", &HomeOffers::buttonRateUsClicked);
    scene.handler("buttonLikeClicked", &HomeOffers::buttonLikeClicked);
    scene.handler("buttonGameOfferClicked", &HomeOffers::buttonGameOfferClicked);
}

void HomeOffers::onEnable() {
    listen(AdManager::rewardedVideoLoaded(), &HomeOffers::EnableWatchAndEarndButton);
    if (Storefront* store = Storefront::find())
        listen(store->offersChanged, &HomeOffers::displayNextOfferIcon);
}

void HomeOffers::display() {
    displayNextOfferIcon();
    EnableWatchAndEarndButton();
    // An interstitial is cached when no rewarded video is on offer. This reads the state of the
    // button, so it must follow the refresh above.
    if (!watchAndEarnGO->activeSelf()) ApplicationController::cacheInterstitial();
}

void HomeOffers::EnableWatchAndEarndButton() {
    // Needs both the synced switch and a video that is ready to play.
    watchAndEarnGO->setActive(syncedData().isWatchAndEarnEnable && isRewardedVideoAvailable());
    watchAndEarnReward->setText(groupDigits(syncedData().watchAndEarnReward));
}

void HomeOffers::buttonWatchAndEarnClicked() {
    playClick();
    // Switched off at once, so a second press cannot start another video.
    watchAndEarnGO->setActive(false);
    playRewardedVideo(AdRequestMenu::BonusCoin, *this,
                      [this](bool isCompleted) { OnAdFinished(isCompleted); });
}

void HomeOffers::OnAdFinished(bool isCompleted) {
    // An unfinished video earns nothing, and the button stays off until a video loads or the
    // screen is displayed again.
    if (!isCompleted) return;
    DataController::addCoins(syncedData().watchAndEarnReward, CoinTransactionType::DAILYBONUS);
    ApplicationController::cacheInterstitial();
    // The button returns at once if another video is already available.
    EnableWatchAndEarndButton();
}

// At most one of the three icons shows: the app offer first, then rating, then liking. With no app
// offer and the rating done, the like icon appears unless offerFacebookCompleted is set. The coins
// on it depend on the store's like offer alone.
void HomeOffers::displayNextOfferIcon() {
    const FreeOfferData* app = openOffer(FreeOfferType::APP);
    const FreeOfferData* like = openOffer(FreeOfferType::FBLIKE);
    const bool rated = DataController::offerRateCompleted();
    gameOfferIconGO->setActive(app != nullptr);
    rateIconGO->setActive(!app && !rated);
    likeIconGO->setActive(!app && rated && !DataController::offerFacebookCompleted());
    likeIconCoinsGO->setActive(like != nullptr);
    if (like) likeIconCoinsLabel->setText(groupDigits(like->coins));
    if (!app) return;
    Utilities::loadImageWithCache(app->appIcon, *this, [this](TexturePtr picture) {
        // The picture may arrive later or not at all; without one the previous picture stays.
        if (picture) gameOfferImageGO->get<Image>()->setTexture(std::move(picture));
    });
}

void HomeOffers::buttonRateUsClicked() {
    // When the store has the offer it handles the press, and the rating is not marked as done
    // here.
    if (takeOffer(FreeOfferType::RATE)) return;
    openStorePage();
    DataController::offerRateCompleted.set(true);
}

void HomeOffers::buttonLikeClicked() {
    if (takeOffer(FreeOfferType::FBLIKE)) return;
    DataController::offerFacebookCompleted.set(true);
    if (Storefront* store = Storefront::find()) store->displayFacebookPage();
}

void HomeOffers::buttonGameOfferClicked() {
    // A taken offer may be gone, so the icons are chosen anew: another app, or the rate or like
    // icon.
    if (takeOffer(FreeOfferType::APP)) displayNextOfferIcon();
}

}  // namespace brakmoor
