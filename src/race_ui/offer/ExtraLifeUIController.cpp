/*
 * Runs one timed offer at a time: display() opens it and starts the count, update() runs the count
 * down, and a button or the end of the count closes it. The flag `open_` ties this together, since
 * the button handlers and hide() do nothing once it is false. `isRace_` picks the price, the video
 * request and what GameController is told after the answer. hide() leaves `isRace_` as it was, so
 * it can still be read once the offer has closed.
 */
#include "race_ui/offer/ExtraLifeUIController.h"

#include <fmt/core.h>

#include "core/player/DataController.h"
#include "core/settings/SyncedData.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "race/director/GameController.h"
#include "race/director/RunState.h"
#include "services/ads/RewardedVideo.h"
#include "widgets/navigation/Storefront.h"

namespace brakmoor {
namespace {

constexpr float kTimerDuration = 6.f;

}  // namespace

void ExtraLifeUIController::bind(Bindings& scene) {
    scene.reference("animator", animator_);
    scene.reference("timerProgress", timerProgress_);
    scene.reference("messageLabel", messageLabel_);
    scene.reference("ticketLabel", ticketLabel_);
    scene.reference("walletLabel", walletLabel_);
    scene.reference("lifeIcon", lifeIcon_);
    scene.reference("skipIcon", skipIcon_);
    scene.reference("skipWithTicketButton", skipWithTicketButton_);
    scene.reference("skipWithAdButton", skipWithAdButton_);
    scene.handler("buttonContinueWithTicketClicked", &ExtraLifeUIController::buttonContinueWithTicketClicked);
    scene.handler("buttonContinueWithAdClicked", &ExtraLifeUIController::buttonContinueWithAdClicked);
    scene.handler("buttonCancelClicked", &ExtraLifeUIController::buttonCancelClicked);
}

void ExtraLifeUIController::display(bool skipRace) {
    // Must be set before ticketPrice() is called below, which reads it to choose the price.
    isRace_ = skipRace;
    // Video and tickets are alternatives: with a video at hand the ticket button and the wallet
    // are hidden, otherwise the video button is.
    const bool byVideo = syncedData().isWatchAndContinueEnable && isRewardedVideoAvailable();
    skipWithAdButton_->setActive(byVideo);
    skipWithTicketButton_->setActive(!byVideo);
    walletLabel_->object().setActive(!byVideo);
    ticketLabel_->setText(fmt::format("{}®", ticketPrice()));
    messageLabel_->setTerm(skipRace ? "skipraceconfirm" : "secondchance");
    lifeIcon_->setActive(!skipRace);
    skipIcon_->setActive(skipRace);

    open_ = true;
    timerLeft_ = kTimerDuration;
    animator_->play("extraLifeAppear");
}

void ExtraLifeUIController::hide() {
    // The exchange closes the offer and tells whether it was open, so a second call neither resets
    // the time scale nor replays the animation.
    if (!std::exchange(open_, false)) return;
    frameTime().scale = 1.f;
    animator_->play("extraLifeDisappear");
}

void ExtraLifeUIController::update() {
    if (!open_) return;
    // While the store holds the time scale at 0 the offer must not run out, even if no time is
    // left.
    if (timerLeft_ <= 0.f && frameTime().scale > 0.f) return buttonCancelClicked();
    timerProgress_->fillAmount = clamp01(timerLeft_ / kTimerDuration);
    timerLeft_ -= frameTime().delta;
    walletLabel_->setText(translate("youhavetickets", groupDigits(DataController::tickets())));
}

int ExtraLifeUIController::ticketPrice() const {
    return isRace_ ? kSkipTickets : kContinueTickets;
}

// The buttons can still be hit while the offer slides away, hence the checks of `open_`.
void ExtraLifeUIController::buttonContinueWithTicketClicked() {
    if (!open_) return;
    // A balance equal to the price is enough. With too few tickets the offer stays open behind the
    // store, so the player can come back and press again.
    if (DataController::tickets() < ticketPrice()) {
        // Closing the store starts the time again.
        if (Storefront::find()) frameTime().scale = 0.f;
        return openStore(StoreTypes::Ticket);
    }
    hide();
    GameController::instance()->playerContinuesWithTicket(isRace_);
}

void ExtraLifeUIController::buttonContinueWithAdClicked() {
    if (!open_) return;
    playRewardedVideo(isRace_ ? AdRequestMenu::Skip : AdRequestMenu::ExtraLife, *this,
                      [this](bool completed) { RewardedVideoFinished(completed); });
}

void ExtraLifeUIController::RewardedVideoFinished(bool completed) {
    // An unfinished video counts as a refusal.
    if (!completed) return buttonCancelClicked();
    hide();
    GameController::instance()->playerContinuesWithAdd(isRace_);
}

// Also reached from update() when the count runs out. The check of `open_` keeps one offer from
// ending the run twice.
void ExtraLifeUIController::buttonCancelClicked() {
    if (!open_) return;
    hide();
    isRace_ ? GameController::instance()->displayRaceEnd(false) : GameController::instance()->endGame();
}

}  // namespace brakmoor
