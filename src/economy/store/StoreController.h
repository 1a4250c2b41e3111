// The store. Nothing is sold for money: it shows the ways to earn coins and tickets, the offers of free
// coins, and the VIP levels.
#pragma once

#include "economy/store/VipPanel.h"
#include "widgets/navigation/Storefront.h"

namespace brakmoor {

class Toggle;

class StoreController : public Storefront, public Singleton<StoreController> {
public:
    using Storefront::display;
    using Storefront::hide;
    void display(StoreTypes tab) override;
    void hide(bool force) override;
    void backKeyPressed() override { hide(false); }

    const FreeOfferData* getOfferWithType(FreeOfferType type) override;
    int getCoinsForOfferType(FreeOfferType type);
    void buttonOfferClicked(FreeOfferData offer) override;
    void displayFacebookPage() override { startRoutine(openPage("facebook")); }
    void displayTwitterPage() { startRoutine(openPage("twitter")); }

private:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void onApplicationPause(bool paused) override;

    void showTab(StoreTypes tab);
    void askAboutFreeCoins();
    void updateOffers();
    void updateGoogleProfile();
    /// Tries the network's app, and then its web page.
    Routine openPage(std::string network);
    void buttonWatchAndEarnClicked();
    void RewardFinished(bool completed);

    /// Both in the order of StoreTypes.
    std::vector<Handle<Object>> pages_;
    std::vector<Handle<Toggle>> toggles_;
    Handle<Text> vipComment;
    Handle<Object> watchAndEarnGO;
    Handle<Text> watchAndEarnReward;
    Handle<Object> offerPrefab;
    Handle<Object> freeOffersContainer;
    Handle<Object> noOffersLeftGO;
    VipPanel vipPanel_;

    /// Nothing until the list is first built.
    std::optional<std::vector<FreeOfferData>> offers_;
    std::vector<Handle<Object>> tiles_;
    /// Real time when the app last went away.
    float timePaused = 0.f;
};

}  // namespace brakmoor
