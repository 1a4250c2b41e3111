/*
 * Takes a promotion from choice to dismissal as one step of the startup actions. isDue picks it,
 * display waits for its picture, update counts it down, and hide marks it as shown and starts the
 * next action. isDue must have returned true before display has anything to open.
 */
#include "economy/offers/PromotionController.h"

#include "core/player/DataController.h"
#include "platform/scene/Bindings.h"
#include "platform/system/Browser.h"
#include "platform/text/Localization.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "services/analytics/QXAnalytics.h"
#include "widgets/navigation/MenuNavigation.h"
#include "widgets/sound/MenuSoundController.h"

namespace brakmoor {

void PromotionController::bind(Bindings& scene) {
    Overlay::bind(scene);
    scene.reference("image", image);
    scene.reference("words", words);
    scene.reference("nameLabel", nameLabel);
    scene.reference("lineLabel", lineLabel);
    scene.reference("timeLeftLabel", timeLeftLabel);
    scene.reference("actionGO", actionGO);
    scene.reference("bottomGO", bottomGO);
    scene.handler("closePromotion", [this] { backKeyPressed(); });
    scene.handler("buttonPromotionClicked", &PromotionController::buttonBuyClicked);
}

bool PromotionController::isDue() {
    for (const Promotion& promotion : syncedData().promotions) {
        if (DataController::isPromotionPromoted(promotion.id)) continue;
        // A copy, so the panel does not depend on the settings' list while the picture loads or
        // the time runs.
        currentPromotion = promotion;
        timeLeft = promotion.duration;
        return true;
    }
    return false;
}

void PromotionController::display() {
    if (!currentPromotion) return;
    // Without a picture, or away from the home screen, startup moves on and the promotion stays
    // unmarked, so isDue can pick it again.
    Utilities::loadImageWithCache(currentPromotion->imageURL, *this, [this](TexturePtr picture) {
        // The player may have left the home screen while it was on its way.
        if (!picture || menuStatus().menuState != MenuState::PLAYNOWSCREEN)
            return menuNavigation()->executeNextStartupAction();
        image->setTexture(std::move(picture));
        showWords(currentPromotion->id);
        // Exactly one of the two is shown, depending on whether there is a link.
        actionGO->setActive(!currentPromotion->marketURL.empty());
        bottomGO->setActive(currentPromotion->marketURL.empty());
        Overlay::display();
        tick_ = {};
        // Called after opening, since update returns at once on a closed panel.
        update();
    });
}

void PromotionController::showWords(const std::string& id) {
    const std::string name = "promotion_" + id;
    const std::string line = name + "_text";
    // Both texts must exist: for the id "summer" these are "promotion_summer" and
    // "promotion_summer_text".
    const bool known = hasTerm(name) && hasTerm(line);
    words->setActive(known);
    if (!known) return;
    nameLabel->setTerm(name);
    lineLabel->setTerm(line);
}

void PromotionController::update() {
    if (!isOpen() || !tick_.isDue()) return;
    // The floor of 1 keeps the result from going below zero: 10 becomes 9, while 1 and 0 both
    // become 0, which closes the panel.
    timeLeft = std::max(timeLeft, 1) - 1;
    timeLeftLabel->setText(timeToString(static_cast<float>(timeLeft)));
    if (timeLeft < 1) hide();
}

void PromotionController::hide() {
    // Without this, hiding a closed panel would mark the promotion and start another startup
    // action.
    if (!isOpen()) return;
    Overlay::hide();
    DataController::setPromotionPromoted(currentPromotion->id, true);
    menuNavigation()->executeNextStartupAction();
}

void PromotionController::buttonBuyClicked() {
    playClick();
    QXAnalytics::LogEvent("promotion_clicked", {{"promotion_id", currentPromotion->id}});
    hide();
    openUrl(currentPromotion->marketURL);
}

}  // namespace brakmoor
