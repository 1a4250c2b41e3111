/*
 * Shows how a race ended, with one card for each rider, before the results screen takes over.
 * display() rebuilds the cards from a template and starts reveal(), which waits a moment, then
 * plays the end animation and clears the road. The continue button cancels a reveal still waiting,
 * does the clearing itself and hands over to GameController. The first card passed in must be the
 * player's, since its position alone decides which card says win or lose.
 */
#include "race_ui/standings/RaceEndScreen.h"

#include "core/AppState.h"
#include "core/catalogue/CarData.h"
#include "core/player/DataController.h"
#include "core/racing/RacingController.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "race/bike/CarController.h"
#include "race/director/GameController.h"
#include "race/traffic/TrafficController.h"
#include "race_ui/standings/RaceOrder.h"
#include "widgets/bikes/MultiPlayerRenderCamera.h"
#include "widgets/helpers/Formats.h"
#include "widgets/helpers/GameColors.h"
#include "widgets/helpers/GetChild.h"
#include "widgets/sound/MenuSoundController.h"

namespace brakmoor {
namespace {

/// Seconds in which the flag is seen first.
constexpr float kRevealDelay = 0.5f;
constexpr float kWinnerScale = 1.1f;

void fillRider(Object& view, const RaceEndCard& card) {
    GetChild::Image(view, "photo")->setSprite(card.avatar.avatar);
    GetChild::Image(view, "photoGround")->setColor(card.avatar.color);
    GetChild::Image(view, "stars")->setSprite(card.stars);
    GetChild::Image(view, "flag")->setSprite(card.avatar.flag);
    GetChild::Image(view, "car")->setTexture(card.bikePhoto);
    GetChild::Text(view, "name")->setText(card.avatar.name);
    // A level of 0 or less leaves the label blank.
    GetChild::Text(view, "level")->setText(card.level > 0 ? levelText(card.level) : "");
    GetChild::Text(view, "pr")->setText(std::to_string(card.performanceRating));
    GetChild::Text(view, "number")->setText(std::to_string(card.finalPos));
    GetChild::Text(view, "time")->setText(raceTimeText(card.finalTime));
}

// When the player comes second of two, the rival's card gets the glow, the larger scale and the
// winner's colour, while the player's gets a frame in the loser's colour and the losing label.
void fillOutcome(Object& view, bool isFirst, bool isPlayer, bool playerWon) {
    view.find("glow")->setActive(isFirst);
    view.find("frame")->setActive(isFirst || (isPlayer && !playerWon));
    view.find("youwin")->setActive(isPlayer && playerWon);
    view.find("youlose")->setActive(isPlayer && !playerWon);
    const Color color = isFirst ? GameColors::racerWinnerColors : GameColors::racerLoserColors;
    GetChild::Image(view, "frame")->borderColor = color;
    GetChild::Image(view, "numberbg")->setColor(color);
    view.setLocalScale(Vec3(isFirst ? kWinnerScale : 1.f));
}

}  // namespace

// Leaves `finalPos` and `finalTime` at their defaults, although fillRider() shows both, so the
// caller has to set them.
RaceEndCard RaceEndCard::ofPlayer() {
    const RacerData& player = RacingController::instance()->getPlayerData();
    const CarData& bike = getCarWithModel(appState().playerCar);
    // The race card of the loading screen has usually taken it already.
    const TexturePtr photo = MultiPlayerRenderCamera::instance().getCarTexture(MultiPlayerCarData::of(bike),
                                                                               appState().playerCarPhoto);
    return {.avatar = player.avatar,
            .stars = player.stars,
            .level = DataController::playerLevel(),
            .performanceRating = bike.currentPR(),
            .bikePhoto = photo};
}

void RaceEndScreen::bind(Bindings& scene) {
    scene.reference("container", container_);
    scene.reference("winnerLabel", winnerLabel_);
    scene.reference("loserLabel", loserLabel_);
    scene.reference("particles", particles_);
    scene.reference("vs", vs_);
    scene.reference("card", card_);
    scene.reference("animator", animator_);
    scene.handler("buttonContinueClicked", &RaceEndScreen::buttonContinueClicked);
}

void RaceEndScreen::display(const std::vector<RaceEndCard>& cards, bool isWin) {
    // The exchange empties the list before the new cards are made; the loop below relies on this,
    // as it takes an empty list to mean the player's card.
    for (const Handle<Object>& old : std::exchange(shownCards_, {})) {
        old->destroy();
    }
    for (const RaceEndCard& card : cards) {
        // The copy goes under the template's own parent, beside the other cards, and is switched
        // on only after it has been filled.
        Object& view = instantiate(*card_, card_->parent());
        fillRider(view, card);
        // Alone against the clock, the player is first either way.
        fillOutcome(view, cards.size() == 1 ? isWin : card.finalPos == 1, shownCards_.empty(), isWin);
        view.setActive(true);
        // Done after the first card, so that the sign stands between that card and the one made
        // next.
        if (shownCards_.empty()) vs_->moveToLastSibling();
        shownCards_.emplace_back(view);
    }
    // The sign makes sense only between two riders; alone or in a larger field it is hidden.
    vs_->setActive(cards.size() == 2);
    particles_->setActive(isWin);
    winnerLabel_->setActive(isWin);
    loserLabel_->setActive(!isWin);
    container_->setActive(true);
    animator_->play("waiting");
    startRoutine(reveal(isWin));
}

// `isWin` is a copy held by the coroutine, so it stays valid after display() has returned.
Routine RaceEndScreen::reveal(bool isWin) {
    co_await seconds(kRevealDelay);
    animator_->play("raceEnd");
    MenuSoundController::playFromPool(isWin ? AudioType::AUDIENCE_WIN : AudioType::AUDIENCE_LOSE);
    TrafficController::hideTraffic();
    runState().carController->stopCar();
}

void RaceEndScreen::buttonContinueClicked() {
    // Leaving before the reveal must not leave the bike riding behind the results.
    stopAllRoutines();
    // Repeats what reveal() does, because the line above may have stopped it before it got there.
    // If the reveal has already run, these calls are made a second time.
    TrafficController::hideTraffic();
    runState().carController->stopCar();
    container_->setActive(false);
    GameController::instance()->displayGameOver();
}

}  // namespace brakmoor
