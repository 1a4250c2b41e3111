// Shows each promotion of the remote settings once: its picture, name and offer, while its time counts down.
#pragma once

#include <optional>

#include "core/settings/SyncedData.h"
#include "economy/Countdown.h"
#include "widgets/navigation/Overlay.h"

namespace brakmoor {

class Image;
class Text;

class PromotionController : public Overlay {
public:
    PromotionController() : Overlay(OverlayKind::Promotion) {}

    /// Picks the first promotion not yet shown.
    bool isDue() override;
    /// Opens once the picked promotion's picture has come.
    void display() override;
    void hide() override;

private:
    void bind(Bindings& scene) override;
    void update() override;

    void buttonBuyClicked();
    void showWords(const std::string& id);

    Handle<Image> image;
    /// The promotion's name and what it offers, by its id; left out for one this version has no words for.
    Handle<Object> words;
    Handle<Text> nameLabel;
    Handle<Text> lineLabel;
    Handle<Text> timeLeftLabel;
    Handle<Object> actionGO;
    /// In place of the action, for a promotion that leads nowhere.
    Handle<Object> bottomGO;
    std::optional<Promotion> currentPromotion;
    /// Seconds.
    int timeLeft = 0;
    EverySecond tick_;
};

}  // namespace brakmoor
