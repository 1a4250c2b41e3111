/*
 * Draws the login calendar and pays out a day's claim. What to draw and whether a claim is open
 * both come from calendarDay(), asked afresh at each redraw and at the click, so the tiles keep no
 * state of their own. A claim first stores the day and the next due date, then pays, logs and
 * closes the calendar, and closing hands over to the menu's next startup action.
 */
#include "economy/daily/DailyLoginBonusController.h"

#include "core/player/DataController.h"
#include "economy/RewardPile.h"
#include "economy/cases/MiniGameController.h"
#include "platform/base/Strings.h"
#include "platform/scene/Bindings.h"
#include "services/analytics/QXAnalytics.h"
#include "widgets/helpers/GetChild.h"
#include "widgets/navigation/MenuNavigation.h"
#include "widgets/sound/MenuSoundController.h"

namespace brakmoor {
namespace {

using enum DailyRewardType;

struct RewardPicture {
    std::string_view sprite;
    int pile;
};

/// In the order of DailyRewardType.
constexpr RewardPicture kPictures[] = {{"coin", 1},           {"coin", 3},         {"coin", 6},
                                       {"ticket", 1},         {"ticket", 2},       {"ticket", 3},
                                       {"cases/standard", 0}, {"cases/premium", 0}};

/// "1,000©" or "3®"; a case is its own picture, and the number says how many.
std::string rewardText(const DailyLoginBonus& bonus) {
    // The order of DailyRewardType decides: coins come first, then tickets, then cases. 8000 of
    // DT_BIGCOIN fails both tests and gets ©, 3 of DT_SMALLGOLD gets ®.
    const char* mark = bonus.rewardType >= DT_SILVERCASE ? "" : bonus.rewardType >= DT_SMALLGOLD ? "®" : "©";
    return groupDigits(bonus.rewardAmount) + mark;
}

void pay(const DailyLoginBonus& bonus) {
    // One case is opened whatever the amount says, and without the small-win sound.
    if (bonus.rewardType >= DT_SILVERCASE) {
        return MiniGameController::openFreeCase(bonus.rewardType == DT_GOLDCASE ? CaseKind::Premium
                                                                                : CaseKind::Standard);
    }
    MenuSoundController::playFromPool(AudioType::UI_SMALL_WIN);
    if (bonus.rewardType >= DT_SMALLGOLD) return DataController::tickets.add(bonus.rewardAmount);
    DataController::addCoins(bonus.rewardAmount, CoinTransactionType::DAILYBONUS);
}

}  // namespace

void DailyLoginBonusController::bind(Bindings& scene) {
    Overlay::bind(scene);
    scene.references("days", days_);
    // updateDays() indexes a tile for each of the 28 days without a further check.
    if (std::ssize(days_) != kCalendarDays) scene.node().fail("needs a tile for each day of the calendar");
    scene.reference("collectButton", collectButton);
    scene.reference("collectDescription", collectDescription);
    scene.reference("waitTimeLeftLabel", waitTimeLeftLabel);
    scene.handler("buttonClaimNowClicked", &DailyLoginBonusController::buttonClaimNowClicked);
    scene.handler("closeCalendar", [this] {
        playClick();
        hide();
    });
}

void DailyLoginBonusController::display() {
    Overlay::display();
    updateDays();
}

void DailyLoginBonusController::hide() {
    Overlay::hide();
    if (MenuNavigation* menu = menuNavigation()) menu->executeNextStartupAction();
}

void DailyLoginBonusController::update() {
    if (isOpen() && refresh_.isDue()) updateDays();
}

void DailyLoginBonusController::updateDays() {
    const StreakDay today = calendarDay();
    for (int index = 0; index < kCalendarDays; ++index) {
        Object& tile = *days_[index];
        const DailyLoginBonus bonus = bonusForDay(index);
        const RewardPicture& picture = kPictures[static_cast<int>(bonus.rewardType)];
        // `index` counts from 0 and `today.day` from 1. Once day 28 is claimed, calendarDay()
        // answers day 29 until the next date, so all 28 tiles count as past.
        const bool past = index + 1 < today.day;
        showPile(*GetChild::Object(tile, "rewardIcon"), picture.sprite, picture.pile);
        GetChild::Text(tile, "reward")->setText(rewardText(bonus));
        GetChild::Object(tile, "contents")->setActive(!past);
        GetChild::Object(tile, "past_day")->setActive(past);
        GetChild::Object(tile, "current_day")->setActive(index + 1 == today.day && today.canClaim);
    }
    collectButton->setActive(today.canClaim);
    collectDescription->setActive(today.canClaim);
    waitTimeLeftLabel->object().parent()->setActive(!today.canClaim);
    waitTimeLeftLabel->setText(countdownTo(dateOf(DataController::nextLoginBonusDate())));
}

void DailyLoginBonusController::buttonClaimNowClicked() {
    // The date may have changed since the last redraw, so the button being visible is not proof
    // enough.
    const StreakDay today = calendarDay();
    if (!today.canClaim) return;
    // Both stores come before the payout and shut the claim, as calendarDay() then finds the due
    // date a day ahead. `today` is kept from before them, since asking again would name the
    // following day.
    DataController::lastClaimedDailyLoginBonusDayNumber.set(today.day);
    DataController::nextLoginBonusDate.set(trustedLocalNow() + std::chrono::days(1));
    pay(bonusForDay(today.day - 1));
    QXAnalytics::LogEvent("daily_login_bonus_collected", {{"day", today.day - 1}});
    hide();
}

}  // namespace brakmoor
