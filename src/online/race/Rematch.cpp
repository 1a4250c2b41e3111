/*
 * Arranges another race with the same opponent, whether the player asks or accepts an offer. Both
 * ways meet in ask(), which sends the request and, on success, takes the stake and loads the race
 * scene. The stake is checked before the request and again when the answer arrives, but nothing is
 * paid until then, so a failed or cancelled request costs nothing.
 */
#include "online/race/Rematch.h"

#include "core/AppState.h"
#include "online/client/MultiplayerConnection.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/text/TextLayout.h"
#include "race/director/GameController.h"
#include "widgets/navigation/CoinPayment.h"
#include "widgets/overlays/LoadingController.h"
#include "widgets/overlays/PopupController.h"

namespace brakmoor {
namespace {

/// Real seconds after the finish for which the opponent is still there.
constexpr float kOpponentPatience = 10.f;

}  // namespace

void Rematch::bind(Bindings& scene) {
    scene.reference("waitingForOpponent", waitingForOpponent_);
    scene.handler("rematchCancelButtonClicked", &Rematch::rematchCancelButtonClicked);
}

bool Rematch::checkStake() {
    return affordOrOfferStore(stake(), "notenoughcoinsforroom", [] {
        // Set before leaving, so that it is already in place when the menu scene loads.
        appState().shouldForwardToStore = true;
        GameController::instance()->leaveFor(GameController::kMenuScene);
    });
}

void Rematch::requestMultiplayerRematch(const FinishTimes& times) {
    if (waitingForOpponent_->activeSelf()) return;
    if (times.opponent <= 0.f) return PopupController::tell("warning", translate("pleasewaitopponent"));
    if (!checkStake()) return;
    // Counted on the real clock from the player's finish: after a finish at 50.0, a request at
    // 59.9 is sent and one at 60.0 is turned down.
    if (frameTime().realNow - times.selfRealTime >= kOpponentPatience) {
        return PopupController::tell("warning", translate("opponentrejected"));
    }
    waitingForOpponent_->setActive(true);
    ask("warning", "opponentrejected");
}

void Rematch::ask(const std::string& failureTitle, const std::string& failureTerm) {
    // The texts are captured by copy, because the answer comes after ask() has returned and its
    // references may be gone.
    rematchEnumerator_ = startRoutine(MultiplayerConnection::RematchOpponent([=, this](bool isSuccess) {
        // Asking shows the waiting panel and accepting shows the loading overlay; both are cleared
        // here, since ask() is not told which way it was reached.
        waitingForOpponent_->setActive(false);
        LoadingController::hide();
        if (!isSuccess) return PopupController::tell(failureTitle, translate(failureTerm));
        if (!checkStake()) return;
        takeStake();
        GameController::instance()->leaveFor(appState().raceSceneName());
    }));
}

void Rematch::rematchCancelButtonClicked() {
    waitingForOpponent_->setActive(false);
    onlineSession().IsRematchRequested = false;
    stopRoutine(rematchEnumerator_);
}

Routine Rematch::ShouldOpponentAskRematch(std::function<FinishTimes()> times) {
    co_await seconds(rng().range(2.f, 4.f));
    // Fetched after the wait, so an opponent who finishes during those two to four seconds still
    // counts.
    const FinishTimes finish = times();
    const bool close =
        finish.opponent > 0.f && std::abs(finish.opponent - finish.self) < syncedData().rematchMaxDiff;
    // With rematchPercent at 30, draws from 30 up end here, which leaves about 30 offers in 100
    // close races; at 0 there are none.
    if (onlineSession().IsRematchRequested || !close ||
        rng().range(0.f, 100.f) >= syncedData().rematchPercent)
        co_return;

    // The name is escaped before it goes into the translated sentence, so markup in the name is
    // not applied while the sentence keeps its own.
    const std::string name = isolate(escapeMarkup(onlineSession().match.Opponent.Name));
    PopupController::display(translate("rematch"), replaceAll(translate("rematchoffer"), "%1", name));
    PopupController::addButton(translate("no"), nullptr, PopupButtonColor::GRAY);
    PopupController::addButton(
        translate("yes"), [this] { acceptOffer(); }, PopupButtonColor::YELLOW);
}

void Rematch::acceptOffer() {
    if (!checkStake()) return;
    LoadingController::display(false, false);
    ask("error", "unknownerror");
}

}  // namespace brakmoor
