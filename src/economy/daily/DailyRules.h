// The two streaks of daily rewards: which day the player is on, and what the calendar's days hold.
#pragma once

namespace brakmoor {

inline constexpr int kCalendarDays = 28;

enum class DailyRewardType {
    DT_SMALLCOIN,
    DT_MEDIUMCOIN,
    DT_BIGCOIN,
    DT_SMALLGOLD,
    DT_MEDIUMGOLD,
    DT_BIGGOLD,
    DT_SILVERCASE,
    DT_GOLDCASE
};

struct DailyLoginBonus {
    int rewardAmount = 0;
    DailyRewardType rewardType = DailyRewardType::DT_SMALLCOIN;
};

/// `daynumber` counts from 0; outside the calendar there is nothing.
DailyLoginBonus bonusForDay(int daynumber);

struct StreakDay {
    /// From 1.
    int day = 1;
    bool canClaim = false;
};

// Both look at today's date, and store the new start of a streak that a missed day has broken.
/// By the trusted clock. A missed day leads back to the start of the week.
StreakDay calendarDay();
/// By the trusted clock too. A missed day leads back to day 1.
StreakDay dailyRaceDay(int dailyRaceCount);

}  // namespace brakmoor
