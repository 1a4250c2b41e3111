// The home screen's ways to free coins: the video button, and at most one of the three offer icons.
#pragma once

#include "core/settings/SyncedData.h"
#include "platform/scene/Component.h"

namespace brakmoor {

class Image;
class Text;

class HomeOffers : public Component {
public:
    void display();

protected:
    void bind(Bindings& scene) override;
    void onEnable() override;

private:
    void displayNextOfferIcon();
    void EnableWatchAndEarndButton();
    void buttonWatchAndEarnClicked();
    void OnAdFinished(bool isCompleted);
    void buttonRateUsClicked();
    void buttonLikeClicked();
    void buttonGameOfferClicked();

    Handle<Object> watchAndEarnGO;
    Handle<Text> watchAndEarnReward;
    Handle<Object> gameOfferIconGO;
    /// Takes the offered game's downloaded icon as its picture.
    Handle<Object> gameOfferImageGO;
    Handle<Object> rateIconGO;
    Handle<Object> likeIconGO;
    Handle<Object> likeIconCoinsGO;
    Handle<Text> likeIconCoinsLabel;
};

}  // namespace brakmoor
