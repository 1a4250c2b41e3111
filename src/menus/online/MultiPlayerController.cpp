/*
 * Shows the season's online wins on the current map against three reward thresholds, and pays a
 * reward when its button is clicked. SetMultiplayerInformation() redraws everything but the
 * countdown, and runs on enabling, on a language change, after a reset and after a payout. The
 * countdown refreshes on a timer, which also notices the season's end. The map comes from the
 * shared AppState, so code that changes it while the bar is up must call
 * SetMultiplayerInformation() itself.
 */
#include "menus/online/MultiPlayerController.h"

#include "core/AppState.h"
#include "core/player/DataController.h"
#include "economy/cases/MiniGameController.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/Button.h"
#include "widgets/helpers/Formats.h"
#include "widgets/helpers/GetChild.h"
#include "widgets/sound/MenuSoundController.h"

namespace brakmoor {
namespace {

constexpr float kCollectedOpacity = 0.5f;

}  // namespace

void MultiPlayerReward::bind(Bindings& scene) {
    scene.required("type", type);
    // Optional, unlike the type: only coin rewards read it, and a coin reward without it pays 0.
    scene.value("count", count);
}

void MultiPlayerController::bind(Bindings& scene) {
    scene.reference("remainingTimeText", remainingTimeText_);
    scene.reference("winsText", winsText_);
    scene.reference("rewardLine", rewardLine_);
    scene.references("rewardButtons", rewardButtons_);
    scene.records("reward", multiplayerRewards_);
    scene.handler("CollectReward", &MultiPlayerController::CollectReward);
    // The redraw indexes the buttons by threshold, so the two counts must match.
    if (rewardButtons_.size() != thresholds_.size())
        scene.node().fail("needs a button for each of its rewards");
}

void MultiPlayerController::onEnable() {
    listen(languageChanged(), &MultiPlayerController::SetMultiplayerInformation);
    // Comes before the first drawing, so that wins from a finished season are not shown.
    calculateReset();
    SetMultiplayerInformation();
    updateResetTimeLeft();
}

void MultiPlayerController::update() {
    if (frameTime().realNow >= nextRefresh_) updateResetTimeLeft();
}

void MultiPlayerController::updateResetTimeLeft() {
    // Four refreshes a second are enough for a text in whole seconds. Real time is used for the
    // timer.
    nextRefresh_ = frameTime().realNow + 0.25f;
    remainingTimeText_->setText(countdownText(std::chrono::floor<std::chrono::seconds>(
        DataController::multiplayerResetDate() - trustedLocalNow())));
    // The marks and the bar are redrawn only when a reset is reported, not at every tick.
    if (calculateReset()) SetMultiplayerInformation();
}

const MultiPlayerReward* MultiPlayerController::rewardOf(int reward) const {
    // Rewards lie in one flat list, three to a map: map number 2 and reward 1 give 2 * 3 + 1 = 7.
    // With 12 entries, map number 4 starts at index 12 and gets null, so the maps that have
    // rewards must come first in LevelType.
    const std::size_t index =
        static_cast<std::size_t>(appState().currentLevelType()) * thresholds_.size() + reward;
    return index < multiplayerRewards_.size() ? &multiplayerRewards_[index] : nullptr;
}

void MultiPlayerController::SetMultiplayerInformation() {
    const LevelType map = appState().currentLevelType();
    const int wins = seasonWins(map);
    winsText_->setText(translate("online_wins", translate(termFor("", enumName(map)))) + ": " +
                       std::to_string(wins));
    rewardLine_->fillAmount = rewardBarFill(wins, thresholds_);
    for (int reward = 0; reward < std::ssize(thresholds_); ++reward) {
        Button& button = *rewardButtons_[reward];
        const MultiPlayerReward* prize = rewardOf(reward);
        const bool reached = wins >= thresholds_[reward];
        const bool collected = reached && isRewardCollected(map, reward);
        // A collected reward stays clickable though faded, so CollectReward() relies on
        // claimReward() for the decision. With 30 wins the marks at 10 and 25 are reached and the
        // one at 50 is not.
        button.interactable = reached;
        button.rectTransform().opacity = collected ? kCollectedOpacity : 1.f;
        Object& mark = button.object();
        GetChild::Text(mark, "threshold")->setText(std::to_string(thresholds_[reward]));
        GetChild::Object(mark, "active")->setActive(reached);
        GetChild::Object(mark, "waiting")->setActive(reached && !collected);
        for (Object& icon : GetChild::Object(mark, "icons")->children()) {
            // The icons are named after the MultiPlayerRewardTypes values, such as GOLD_CASE;
            // without a prize they are all hidden.
            icon.setActive(prize && icon.name == enumName(prize->type));
        }
    }
}

void MultiPlayerController::CollectReward(int reward) {
    const MultiPlayerReward* prize = rewardOf(reward);
    // The prize is looked up first, so a map without one never has a claim recorded. The claim
    // comes before the payout, and a refused claim pays nothing.
    if (!prize || !claimReward(appState().currentLevelType(), reward, thresholds_)) return;
    if (prize->type == MultiPlayerRewardTypes::COIN) {
        DataController::addCoins(prize->count, CoinTransactionType::MULTIPLAYERBET);
        MenuSoundController::playFromPool(AudioType::UI_MEDIUM_WIN);
    } else {
        // Any type but COIN ends up here, so a newly added type would open a standard case until
        // it gets its own branch.
        MiniGameController::openFreeCase(
            prize->type == MultiPlayerRewardTypes::GOLD_CASE ? CaseKind::Premium : CaseKind::Standard);
    }
    SetMultiplayerInformation();
}

}  // namespace brakmoor
