/*
 * Hands out two kinds of daily reward: a row of gifts taken in order, each for a watched video,
 * and free coins that return after an interval. Progress lives in the preferences under keys that
 * contain the date, so both counts fall back to 0 when the trusted clock reaches a new day. The
 * screen keeps no copy of them: UpdateButtons() reads everything afresh, about once a second while
 * open and after each reward.
 */
#include "economy/daily/DailyGiftController.h"

#include "core/player/DataController.h"
#include "economy/cases/MiniGameController.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/ui/graphics/Text.h"
#include "services/ads/AdManager.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/QXAnalytics.h"
#include "services/application/ApplicationController.h"
#include "widgets/overlays/PopupController.h"
#include "widgets/sound/MenuSoundController.h"

namespace brakmoor {
namespace {

/// A count that starts at 0 each day by the trusted clock. Only the latest day's key is kept.
struct DayCounter {
    const char* prefix;
    const char* lastKeyRecord;

    // Built from the clock at each call, so a new day leads to a key with no value yet, which
    // reads as 0.
    std::string key() const { return prefix + formatDate(trustedLocalNow()); }
    int operator()() const { return std::clamp(prefs().get(key(), 0), 0, kMost); }
    void increase() const {
        // The previous key must be read before it is overwritten below; without this step a dated
        // key would stay behind for each day of use.
        if (const std::string last = prefs().get(lastKeyRecord, ""); last != key()) prefs().deleteKey(last);
        prefs().set(key(), (*this)() + 1);
        prefs().set(lastKeyRecord, key());
    }

    static constexpr int kMost = 999;
};

constexpr DayCounter kGiftProgress{"giftProgress_", "lastSavedGiftProgressPrefsKey"};
constexpr DayCounter kFreeCoinsProgress{"freeCoinsProgress_", "lastSavedFreeCoinsProgressPrefsKey"};
constexpr Stored<std::string> kFreeCoinsLastClaimed{"freeCoinsLastClaimedTime", ""};

}  // namespace

void DailyGiftItem::bind(Bindings& scene) {
    scene.required("giftType", giftType);
    scene.value("giftAmount", giftAmount);
    scene.reference("alreadyTakenGO", alreadyTakenGO);
    scene.reference("takeGO", takeGO);
    scene.reference("notTakeableYetGO", notTakeableYetGO);
    // An amount is demanded of case gifts too, although videoFinished() just logs it for them. The
    // wheel is refused because videoFinished() would treat it as a case.
    if (giftType == DailyGiftTypes::WheelOfFortune || giftAmount <= 0)
        scene.node().fail("would give nothing");
}

void DailyGiftController::bind(Bindings& scene) {
    Overlay::bind(scene);
    scene.records("gift", items);
    scene.required("freeCoinAmounts", freeCoinAmounts);
    if (freeCoinAmounts.empty()) scene.node().fail("needs an amount of free coins");
    scene.required("freeCoinInterval", freeCoinInterval);
    scene.reference("remainingTxt", remainingTxt);
    scene.reference("freeCoinsAmount", freeCoinsAmount);
    scene.reference("freeCoinsTakeGO", freeCoinsTakeGO);
    scene.reference("remainingTxtForFreeCoins", remainingTxtForFreeCoins);
    scene.handler("closeGifts", [this] { backKeyPressed(); });
    scene.handler("OnTakeRewardClicked", &DailyGiftController::OnTakeRewardClicked);
    scene.handler("GiveFreeCoins", &DailyGiftController::GiveFreeCoins);
}

void DailyGiftController::display() {
    Overlay::display();
    UpdateButtons();
}

void DailyGiftController::update() {
    if (isOpen() && refresh_.isDue()) UpdateButtons();
}

// The count can exceed the list, for instance if the scene now holds fewer gifts than were taken
// today. A result equal to the list's size means that none are left.
int DailyGiftController::giftsTaken() const {
    return std::min(kGiftProgress(), static_cast<int>(items.size()));
}

int DailyGiftController::nextFreeCoins() const {
    // The last amount repeats: with 100, 200 and 300, the first take of the day gives 100, and the
    // third and later ones 300. bind() refuses an empty list, for which the size minus one would
    // wrap around.
    return freeCoinAmounts[std::min<std::size_t>(kFreeCoinsProgress(), freeCoinAmounts.size() - 1)];
}

// Although const, this may rewrite the stored time. The interval runs on across midnight, whereas
// the amount starts over with the day's count.
LocalTime DailyGiftController::freeCoinsDueAt() const {
    const LocalTime now = trustedLocalNow();
    const std::optional<LocalTime> last = parseDate(kFreeCoinsLastClaimed());
    // Without a readable time the coins are due at once, as a default time lies far in the past.
    if (!last) return LocalTime();
    // A take in the future was stored by a clock that ran ahead, and would lock the coins for as long.
    if (*last > now) {
        kFreeCoinsLastClaimed.set(formatDateTime(now));
        return now + std::chrono::seconds(freeCoinInterval);
    }
    return *last + std::chrono::seconds(freeCoinInterval);
}

void DailyGiftController::UpdateButtons() {
    const int taken = giftsTaken();
    for (int index = 0; index < std::ssize(items); ++index) {
        // Exactly one of the three marks shows per gift. With two taken, the first two are ticked
        // off, the third can be taken and the rest wait; with all taken, no gift can be.
        items[index].alreadyTakenGO->setActive(index < taken);
        items[index].takeGO->setActive(index == taken);
        items[index].notTakeableYetGO->setActive(index > taken);
    }
    // Counts down to the next midnight, when the date in the keys changes and the gifts start
    // over.
    remainingTxt->setText(countdownTo(dateOf(trustedLocalNow()) + std::chrono::days(1)));

    const bool due = freeCoinsDueAt() <= trustedLocalNow();
    freeCoinsAmount->setText(groupDigits(nextFreeCoins()));
    freeCoinsTakeGO->setActive(due);
    remainingTxtForFreeCoins->object().parent()->setActive(!due);
    remainingTxtForFreeCoins->setText(countdownTo(freeCoinsDueAt()));
}

void DailyGiftController::OnTakeRewardClicked() {
    playClick();
    QXAnalytics::LogEvent("daily_gift_take_clicked");
    AdManager& ads = *AdManager::instance();
    // Leaves before a handler is set, so the gift stays available for another try.
    if (!ads.isRewardBasedVideoLoaded()) {
        ApplicationController::cacheInterstitial();
        return PopupController::tell("warning", translate("novideo"));
    }
    AdManager::SetRewardedVideoHandler([self = Handle(this)](bool completed) {
        if (self) self->videoFinished(completed);
    });
    ads.ShowRewardBasedVideo();
}

void DailyGiftController::videoFinished(bool completed) {
    ApplicationController::cacheInterstitial();
    if (!completed) {
        PopupController::display(translate("error"), translate("unknownerror"));
        return QXAnalytics::LogEvent("daily_gift_user_failed");
    }
    logRewardedVideoWatched("gift_daily");
    // With every gift taken, the index below would lie past the end of the list.
    if (giftsTaken() == std::ssize(items)) return;

    // The gift is chosen when the video ends, not at the click, so one that runs past midnight
    // earns the new day's first gift.
    const DailyGiftItem& gift = items[giftsTaken()];
    if (gift.giftType == DailyGiftTypes::Coin) {
        DataController::addCoins(gift.giftAmount, CoinTransactionType::DAILYBONUS);
    } else if (gift.giftType == DailyGiftTypes::Ticket) {
        DataController::tickets.add(gift.giftAmount);
    } else {
        // Closes this screen before the case screen is shown.
        hide();
        MiniGameController::openFreeCase(CaseKind::Standard);
    }
    QXAnalytics::LogEvent("daily_gift_taken",
                          {{"gift_type", gift.giftType}, {"gift_amount", gift.giftAmount}});
    kGiftProgress.increase();
    UpdateButtons();
}

void DailyGiftController::GiveFreeCoins() {
    // Guards against a click that comes before the button's state has been refreshed, such as a
    // second one in quick succession.
    if (freeCoinsDueAt() > trustedLocalNow()) return;
    MenuSoundController::playFromPool(AudioType::UI_SMALL_WIN);
    // The amount depends on today's count, so it has to be paid before the count goes up;
    // otherwise the day's first take would give the second amount.
    DataController::addCoins(nextFreeCoins(), CoinTransactionType::DAILYBONUS);
    kFreeCoinsLastClaimed.set(formatDateTime(trustedLocalNow()));
    kFreeCoinsProgress.increase();
    UpdateButtons();
    QXAnalytics::LogEvent("free_coins_taken");
}

}  // namespace brakmoor
