/*
 * Runs the store's tabs and its free offers. updateOffers copies the open offers from the settings
 * into offers_ and rebuilds the tiles from them. A click marks an offer as started and sends the
 * player out; coming back after long enough pays it, while sign-in is paid by updateGoogleProfile
 * once the player is logged in. Each of these paths ends in updateOffers, so that paid offers
 * leave the list. Rewarded videos pay separately, through RewardFinished.
 */
#include "economy/store/StoreController.h"

#include "core/player/DataController.h"
#include "core/settings/Config.h"
#include "economy/cases/MiniGameController.h"
#include "economy/store/FreeOffer.h"
#include "platform/scene/Bindings.h"
#include "platform/system/Browser.h"
#include "platform/text/Localization.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Toggle.h"
#include "services/ads/AdManager.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/QXAnalytics.h"
#include "services/application/ApplicationController.h"
#include "services/games/PlayGamesController.h"
#include "widgets/helpers/GetChild.h"
#include "widgets/overlays/PopupController.h"
#include "widgets/sound/MenuSoundController.h"

namespace brakmoor {
namespace {

/// In the order of StoreTypes.
constexpr const char* kScreenNames[] = {"store_coins", "store_tickets", "store_free", "store_vip"};
// Seconds.
constexpr int kFreeCoinsReminderInterval = 172800;
// An absence has to be longer than this for started offers to be paid.
constexpr float kLeastTimeAway = 5.f;
// How long openPage waits after opening an app link before it looks at the clock.
constexpr float kAppLinkWait = 1.f;
// Well above the wait itself: this much real time can pass only if something held the game up,
// which is taken as the other app having opened.
constexpr float kAppTookOver = 3.f;

void thankForSigningIn() {
    PopupController::tell("congratulations", translate("coinsadded"));
    QXAnalytics::LogEvent("free_coins_earned", {{"method", "google_plus"}});
}

}  // namespace

void StoreController::bind(Bindings& scene) {
    Storefront::bind(scene);
    scene.references("pages", pages_);
    scene.references("toggles", toggles_);
    scene.reference("vipComment", vipComment);
    scene.reference("watchAndEarnGO", watchAndEarnGO);
    scene.reference("watchAndEarnReward", watchAndEarnReward);
    scene.reference("offerPrefab", offerPrefab);
    scene.reference("freeOffersContainer", freeOffersContainer);
    scene.reference("noOffersLeftGO", noOffersLeftGO);
    vipPanel_.bind(scene);
    scene.handler("storeTabClicked", &StoreController::showTab);
    scene.handler("closeStore", [this] { hide(false); });
    scene.handler("buttonCoinOfferClicked", &StoreController::buttonWatchAndEarnClicked);
}

void StoreController::onEnable() {
    listen(appState().profileChanged, &StoreController::updateGoogleProfile);
    listen(settingsEvents().offersChanged, &StoreController::updateOffers);
}

void StoreController::display(StoreTypes tab) {
    // The store does not open while a case is busy.
    if (const auto& cases = MiniGameController::instance(); cases && cases->isBusy()) return;
    container->setActive(true);
    updateOffers();
    vipPanel_.show();
    showTab(tab);
}

void StoreController::showTab(StoreTypes tab) {
    playClick();
    const int shown = static_cast<int>(tab);
    // The pages and toggles must be in the order of StoreTypes, with a toggle for each page.
    for (int index = 0; index < std::ssize(pages_); ++index) {
        pages_[index]->setActive(index == shown);
        // Set silently, so that the change does not count as a click on the tab.
        toggles_[index]->setOnSilently(index == shown);
    }
    const int vipLevel = DataController::playerVipLevel();
    const char* gainTerm = tab == StoreTypes::Coin ? "storevipgaincomment" : "storevipgaincomment2";
    vipComment->object().setActive(tab == StoreTypes::Coin || tab == StoreTypes::Ticket);
    // Level 0 gets the general invitation and higher levels their own gain; at() requires an entry
    // for the level.
    vipComment->setText(vipLevel == 0 ? translate("storevipcomment")
                                      : translate(gainTerm, std::to_string(vipGains.at(vipLevel))));
    // A visit to the free tab restarts the time until the reminder.
    if (tab == StoreTypes::Free) DataController::lastFreeStoreVisitTime.set(localTimestamp());
    QXAnalytics::LogScreen(kScreenNames[shown]);
}

// A forced hide skips both the question about free coins and the sound.
void StoreController::hide(bool force) {
    if (!force) {
        // With the last visit at 1000000, the reminder is due from 1172801 on, just over two days
        // later.
        const bool reminderDue =
            DataController::lastFreeStoreVisitTime() < localTimestamp() - kFreeCoinsReminderInterval;
        // The store stays open behind the question, and the answer decides whether it closes.
        if (pages_[static_cast<int>(StoreTypes::Coin)]->isActive() && reminderDue) return askAboutFreeCoins();
        MenuSoundController::playFromPool(AudioType::UI_BACK);
    }
    container->setActive(false);
    // A race's offer to continue stops game time before it opens the store.
    frameTime().scale = 1.f;
}

void StoreController::askAboutFreeCoins() {
    const auto decline = [this] {
        // The time is set before hiding, or hide would find the reminder due again and repeat the
        // question instead of closing.
        DataController::lastFreeStoreVisitTime.set(localTimestamp());
        hide(false);
    };
    PopupController::display(translate("freecoins"), translate("wouldyoulikefreecoins"));
    PopupController::addButton(translate("no"), decline, PopupButtonColor::GRAY);
    // Yes keeps the store open and moves to the free tab, which records the visit as well.
    PopupController::addButton(
        translate("yes"), [this] { showTab(StoreTypes::Free); }, PopupButtonColor::YELLOW);
}

void StoreController::updateOffers() {
    offers_ = syncedData().freeOffers;
    // Just the open offers stay, which also gives prepareOfferTile the table row it needs.
    std::erase_if(*offers_, std::not_fn(isOfferOpen));
    // The tiles are rebuilt from scratch, so that none is left for an offer that was paid or
    // withdrawn.
    for (const Handle<Object>& tile : std::exchange(tiles_, {})) {
        tile->destroy();
    }
    for (const FreeOfferData& offer : *offers_) {
        Object& tile = Utilities::AddChild(*freeOffersContainer, *offerPrefab);
        tile.setActive(true);
        prepareOfferTile(tile, offer, *this);
        // The handler holds its own copy of the offer, because offers_ is replaced at the next
        // update.
        GetChild::Object(tile, "button")->get<Button>()->addClickHandler([this, offer] {
            buttonOfferClicked(offer);
        });
        tiles_.emplace_back(&tile);
    }
    noOffersLeftGO->setActive(offers_->empty());
    watchAndEarnGO->setActive(syncedData().isWatchAndEarnEnable && !DataController::adFree());
    watchAndEarnReward->setText("©" + groupDigits(syncedData().watchAndEarnReward));
    // Raised last, when the list and the tiles already agree.
    offersChanged.raise();
}

const FreeOfferData* StoreController::getOfferWithType(FreeOfferType type) {
    // Callers may ask before the store was ever opened, so the list is filled on first use. The
    // returned pointer lasts until the next updateOffers.
    if (!offers_) updateOffers();
    const auto found = std::ranges::find(*offers_, type, &FreeOfferData::offerType);
    return found == offers_->end() ? nullptr : &*found;
}

int StoreController::getCoinsForOfferType(FreeOfferType type) {
    const FreeOfferData* offer = getOfferWithType(type);
    // An offer that is completed or absent is worth 0.
    return offer ? offer->coins : 0;
}

// The offer is passed by value because the sign-in path can rebuild the tiles, and with them the
// handler that made this call, before it returns.
void StoreController::buttonOfferClicked(FreeOfferData offer) {
    playClick();
    if (!isOfferOpen(offer)) return;
    // Marked before the player leaves, as onApplicationPause pays started offers only.
    setOfferStarted(offer, true);
    if (offer.offerType == FreeOfferType::FBLIKE) displayFacebookPage();
    if (offer.offerType == FreeOfferType::TWITTER) displayTwitterPage();
    if (offer.offerType == FreeOfferType::RATE) openUrl(config().links["store"]);
    if (offer.offerType == FreeOfferType::APP) openUrl(offer.appLink);
    if (offer.offerType != FreeOfferType::SIGNIN) return;
    // Already logged in, so no login will follow to pay the offer; it is paid here.
    if (appState().isLoggedIn) return updateGoogleProfile();
    // A race has no game service; the started offer pays at the next sign-in.
    if (const auto& games = PlayGamesController::instance()) games->Login();
}

// The network's name is taken by value, because the routine goes on after its caller has returned.
Routine StoreController::openPage(std::string network) {
    // Where there is no app to take over, there is no link to one.
    if (const std::string& appLink = config().links[network + "App"]; !appLink.empty()) {
        openUrl(appLink);
        const float openedAt = frameTime().realNow;
        co_await seconds(kAppLinkWait);
        // If no app opens, about 1 second has passed and the web page follows; after 10 seconds in
        // the app, the routine ends here.
        if (frameTime().realNow - openedAt >= kAppTookOver) co_return;
    }
    openUrl(config().links[network]);
}

void StoreController::onApplicationPause(bool paused) {
    if (paused) {
        timePaused = frameTime().realNow;
        return;
    }
    // The time away only counts from the next frame on.
    invoke("payOffers", 0.f, [this] {
        // timePaused is 0 until the first pause, so a resume without one never counts. An absence
        // of 4 seconds pays nothing, one of 6 does.
        const bool wasAway = timePaused > 0.f && frameTime().realNow - timePaused > kLeastTimeAway;
        for (const FreeOfferData& offer : syncedData().freeOffers) {
            // Sign-in is left out, since time away does not prove a login. The other started
            // offers are each paid, with a message of their own.
            if (!wasAway || offer.offerType == FreeOfferType::SIGNIN || !isOfferOpen(offer) ||
                !isOfferStarted(offer))
                continue;
            completeOffer(offer);
            PopupController::tell("thankyou", translate("coinsadded"));
            QXAnalytics::LogEvent("free_coins_earned", {{"method", offer.offerType}});
        }
        // Runs even when nothing was paid, so that an app just started gets its "check" label.
        updateOffers();
    });
}

void StoreController::updateGoogleProfile() {
    if (!appState().isLoggedIn) return;
    const FreeOfferData* offer = getOfferWithType(FreeOfferType::SIGNIN);
    // offers_ may be older than the completion, so the offer is tested again.
    if (!offer || !isOfferOpen(*offer)) return;
    // Asked before completeOffer clears the mark. A player who logged in without using the offer
    // is paid too, but without the message.
    if (isOfferStarted(*offer)) thankForSigningIn();
    completeOffer(*offer);
    // This replaces offers_, so the offer pointer must not be used after it.
    updateOffers();
}

void StoreController::buttonWatchAndEarnClicked() {
    playClick();
    if (!isRewardedVideoAvailable()) {
        // With no video ready, ads are requested for later and the player is told.
        ApplicationController::cacheInterstitial();
        return PopupController::tell("warning", translate("novideo"));
    }
    // The handler is set before the video starts, and its handle covers a store that is gone by
    // the time the video ends.
    AdManager::SetRewardedVideoHandler([self = Handle(this)](bool completed) {
        if (self) self->RewardFinished(completed);
    });
    ApplicationController::displayRewarded(AdRequestMenu::BonusCoinStore);
}

void StoreController::RewardFinished(bool completed) {
    // Done for both outcomes, so the next ad is requested even after a video closed early, which
    // pays nothing.
    ApplicationController::cacheInterstitial();
    if (!completed) return QXAnalytics::LogEvent("rewarded_ad_closed", {{"type", "BonusCoinStore"}});
    DataController::addCoins(syncedData().watchAndEarnReward, CoinTransactionType::DAILYBONUS);
    logRewardedVideoWatched("BonusCoinStore");
}

}  // namespace brakmoor
