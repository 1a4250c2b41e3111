#include "economy/daily/DailyRules.h"

#include "core/player/DataController.h"
#include "core/racing/RaceCatalogue.h"
#include "services/analytics/QXAnalytics.h"

namespace brakmoor {
namespace {

using enum DailyRewardType;

constexpr int kWeek = 7;
constexpr DailyLoginBonus kFirstWeek[] = {{1000, DT_SMALLCOIN}, {2000, DT_SMALLCOIN}, {4000, DT_MEDIUMCOIN},
                                          {2, DT_SMALLGOLD},    {8000, DT_BIGCOIN},   {3, DT_SMALLGOLD},
                                          {1, DT_SILVERCASE}};
// The weeks pay alike, but tickets look grander from these days on.
constexpr int kFirstMediumGoldDay = 13;
constexpr int kFirstBigGoldDay = 25;

/// Days from `today` to the stored date on which a reward is next due. The game only ever stores tomorrow, so
/// a date further off was set by a clock that ran ahead, and would lock the reward for as long: it is brought
/// back to tomorrow.
int daysLate(const StoredDate& due, LocalTime today) {
    const int late = daysBetween(due(), today);
    if (late >= -1) return late;
    due.set(today + std::chrono::days(1));
    return -1;
}

}  // namespace

DailyLoginBonus bonusForDay(int daynumber) {
    if (daynumber < 0 || daynumber >= kCalendarDays) return {};
    const int day = daynumber + 1;
    DailyLoginBonus bonus = kFirstWeek[daynumber % kWeek];
    if (bonus.rewardType == DT_SMALLGOLD && day >= kFirstMediumGoldDay)
        bonus.rewardType = day >= kFirstBigGoldDay ? DT_BIGGOLD : DT_MEDIUMGOLD;
    if (day == kCalendarDays) bonus.rewardType = DT_GOLDCASE;
    return bonus;
}

StreakDay calendarDay() {
    const LocalTime today = trustedLocalNow();
    const int late = daysLate(DataController::nextLoginBonusDate, today);
    int claimed = std::clamp(DataController::lastClaimedDailyLoginBonusDayNumber(), 0, kCalendarDays);
    if (late < 0) return {claimed + 1, false};
    if (late > 0) {
        QXAnalytics::LogEvent("daily_login_bonus_reset", {{"day", claimed}});
        claimed = (claimed - claimed % kWeek) % kCalendarDays;
        DataController::nextLoginBonusDate.set(today);
        DataController::lastClaimedDailyLoginBonusDayNumber.set(claimed);
    }
    return {claimed % kCalendarDays + 1, true};
}

StreakDay dailyRaceDay(int dailyRaceCount) {
    const LocalTime today = trustedLocalNow();
    const int late = daysLate(DataController::nextBonusDate, today);
    if (late > 0) {
        DataController::nextBonusDate.set(today);
        DataController::lastClaimedDailyBonusDayNumber.set(0);
    }
    const int won = std::max(DataController::lastClaimedDailyBonusDayNumber(), 0);
    return {won >= dailyRaceCount ? static_cast<int>(dailyBonusTickets.size()) : won + 1, late >= 0};
}

}  // namespace brakmoor
