/*
 * Checks what the cases, the login calendar and the daily races pay out, and when. Tests open an
 * overlay, press its button, let spin run until the prize is up and finishCase until it is paid,
 * and then compare coins, tickets and bikes with what they were before. Time is moved by hand
 * through clock: advance lets time pass, while turn only sets the clock to another hour. Dates and
 * day numbers are written straight into DataController to start from a chosen point.
 */
#include "economy/cases/MiniGameController.h"
#include "economy/daily/DailyRules.h"
#include "support/MenuTest.h"
#include "widgets/navigation/Storefront.h"

namespace brakmoor {
namespace {

constexpr double kDay = 86400.0;

class RewardsTest : public MenuTest {
protected:
    /// Until the prize is up, in frames of that length.
    void spin(float step) {
        // Gives up after 20 seconds of game time, so a prize that does not appear fails the checks
        // that follow and does not hang the test.
        for (float time = 0.f; time < 20.f && !shown("fadeSprite"); time += step) {
            runtime->frame(step);
        }
    }
    std::string textUnderPin() {
        const auto pieces = at("pieces").children();
        // The strip's pin is at x = 0, so the piece with the smallest distance from 0 is the one
        // under it.
        Object& nearest = *std::ranges::min_element(
            pieces, {}, [](Object& piece) { return std::abs(piece.localPosition().x); });
        return nearest.find("text")->get<Text>()->shownText();
    }
    void finishCase() {
        runSeconds(5.f);
        // A won bike is shown on its own and waits for a click; coins and tickets go on by
        // themselves.
        if (shown("wonBike")) at("wonBike").getInChildren<Widget>()->click();
        runSeconds(4.f);
        // An ASSERT in a helper ends the helper alone. The calling test runs on with the failure
        // noted.
        ASSERT_FALSE(MiniGameController::instance()->isBusy());
    }
    void claim() {
        Overlay::open(OverlayKind::LoginBonus);
        press("collectButton");
    }
};

TEST(CasePrizesTest, PrizesAreDrawnByWeightFromAnyOfTheirPieces) {
    // Prizes weigh 3, 1 and 0, and the strip's four pieces show prizes 0, 2, 1 and 0. Of 8000
    // draws prize 0 gets about 6000, shared by pieces 0 and 3, so 3000 each; prize 1 gets 2000 on
    // piece 2; prize 2 on piece 1 gets none.
    const CaseContents contents{{{.realCount = 3}, {.realCount = 1}, {.realCount = 0}}, {0, 2, 1, 0}};
    // A fixed seed makes the draws the same on each run. The margin of 200 is more than four
    // standard deviations, which are about 43 and 39 here.
    Random random(5);
    std::array<int, 4> wins{};
    for (int draw = 0; draw < 8000; ++draw) {
        ++wins.at(contents.chooseWinningPiece(random));
    }
    EXPECT_NEAR(wins[0], 3000, 200);
    EXPECT_EQ(wins[1], 0);
    EXPECT_NEAR(wins[2], 2000, 200);
}

TEST_F(RewardsTest, ACasePaysWhatItsStripStopsOnAtAnyFrameRate) {
    struct Case {
        CaseKind kind;
        int piece;
        float step;
        std::string text;
        int coins, tickets, bikes;
    };
    const Case cases[] = {
        {CaseKind::Standard, 11, 0.1f, "30,000", 30000, 0, 0},
        {CaseKind::Standard, 2, 0.02f, "2", 0, 2, 0},
        {CaseKind::Standard, 9, 0.07f, "FREE BIKE", 0, 0, 1},
        {CaseKind::Premium, 0, 0.1f, "5,000", 5000, 0, 0},
        {CaseKind::Premium, 6, 0.033f, "10", 0, 10, 0},
        {CaseKind::Premium, 3, 0.1f, "FREE BIKE", 0, 0, 1},
    };
    enterMenu();
    Overlay::open(OverlayKind::CaseOpening);
    for (const Case& drawn : cases) {
        const int coins = DataController::coins();
        const int tickets = DataController::tickets();
        const int bikes = DataController::getPurchasedCarCount();
        // These two keys describe a case that was drawn but not paid. Writing them settles the
        // piece on which the strip must stop, in place of a random draw.
        prefs().set("unpaidCaseKind", drawn.kind);
        prefs().set("unpaidCasePiece", drawn.piece);
        spin(drawn.step);
        // Read while the strip still stands at its prize. The text and the payment must agree,
        // whatever the length of a frame.
        EXPECT_EQ(textUnderPin(), drawn.text);
        finishCase();
        EXPECT_EQ(DataController::coins() - coins, drawn.coins);
        EXPECT_EQ(DataController::tickets() - tickets, drawn.tickets);
        EXPECT_EQ(DataController::getPurchasedCarCount() - bikes, drawn.bikes);
    }
}

TEST_F(RewardsTest, ATicketBuysOnePrizeEvenWhenTheAppClosesDuringTheSpin) {
    enterMenu();
    Overlay::open(OverlayKind::CaseOpening);
    press("fremiumCaseBuyButton");
    // The spin has begun, so the second purchase, the back key and the store must all be refused.
    press("fremiumCaseBuyButton");
    back();
    openStore(StoreTypes::Coin);
    EXPECT_TRUE(Overlay::isShown(OverlayKind::CaseOpening));
    EXPECT_FALSE(Overlay::isShown(OverlayKind::Store));
    EXPECT_EQ(DataController::tickets(), 0);
    // The draw is logged at the start of the spin, which gives the amount to expect after the
    // restart.
    const Json drawn = events("standard_case_open").at(0);
    const int before = DataController::coins();

    restart();
    enterMenu();
    Overlay::open(OverlayKind::CaseOpening);
    spin(0.1f);
    finishCase();
    // Waits on after the payment, so that a prize paid twice would show in the sum.
    runSeconds(20.f);
    // There were no tickets and no bikes before, and a case pays one kind of prize, so the sum is
    // that prize: 30,000 coins give 30000 + 0 + 0, a bike gives 0 + 0 + 1.
    EXPECT_EQ(
        DataController::coins() - before + DataController::tickets() + DataController::getPurchasedCarCount(),
        drawn["won_amount"]);
}

TEST_F(RewardsTest, ThePremiumCaseIsFreeForVipsOncePerPeriod) {
    enterMenu();
    Overlay::open(OverlayKind::CaseOpening);
    // Without VIP points this press must not start a case.
    press("premiumCaseFreeButton");
    EXPECT_FALSE(MiniGameController::instance()->isBusy());
    DataController::addVipPoint(50);
    press("premiumCaseFreeButton");
    spin(0.1f);
    finishCase();
    // After 719 minutes the button is still hidden, and one minute more brings it back: the period
    // is twelve hours.
    clock->advance(719 * 60.0);
    runSeconds(1.1f);
    EXPECT_FALSE(shown("premiumCaseFreeButton"));
    clock->advance(60.0);
    runSeconds(1.1f);
    EXPECT_TRUE(shown("premiumCaseFreeButton"));
}

TEST_F(RewardsTest, TheCalendarRunsThroughAMonthAndIgnoresATurnedClock) {
    enterMenu();
    DataController::nextLoginBonusDate.set(localNow());
    const int coins = DataController::coins();
    for (int day = 1; day <= kCalendarDays; ++day) {
        ASSERT_EQ(calendarDay().day, day);
        claim();
        if (day == 6) {
            // Days 1, 2, 3 and 5 pay 1000 + 2000 + 4000 + 8000 coins. Days 4 and 6 pay 2 + 3
            // tickets on top of the one held at the start.
            EXPECT_EQ(DataController::coins() - coins, 15000);
            EXPECT_EQ(DataController::tickets(), 1 + 5);
        }
        // Each seventh day gives a case, which has to be played out before the next claim. Over
        // the calendar that makes three standard cases and one premium.
        if (day % 7 == 0) {
            spin(0.1f);
            finishCase();
        }
        // Setting the clock a day ahead must not bring the next reward closer; the day that passes
        // below does.
        clock->turn(std::chrono::days(1));
        EXPECT_FALSE(calendarDay().canClaim);
        clock->advance(kDay);
    }
    EXPECT_EQ(events("standard_case_open").size(), 3u);
    EXPECT_EQ(events("premium_case_open").size(), 1u);
    EXPECT_EQ(calendarDay().day, 1);
}

TEST_F(RewardsTest, TheCalendarShowsItsRewardsAsAmounts) {
    enterMenu();
    Overlay::open(OverlayKind::LoginBonus);
    runFrames(2);
    std::vector<std::string> week;
    for (Object& tile : at("days").children()) {
        // The first seven tiles are enough. The seventh shows a bare count because its reward is a
        // case.
        if (week.size() < 7) week.push_back(tile.find("reward")->get<Text>()->shownText());
    }
    EXPECT_THAT(week, testing::ElementsAre("1,000©", "2,000©", "4,000©", "2®", "8,000©", "3®", "1"));
}

TEST_F(RewardsTest, ARewardDueCenturiesAheadIsDueTomorrow) {
    // As a clock that ran ahead, or a save from one, leaves it. The tests' clock stands at noon.
    const LocalTime farAhead = *parseDate("2999-01-01");
    DataController::nextLoginBonusDate.set(farAhead);
    DataController::nextBonusDate.set(farAhead);
    enterMenu();
    Overlay::open(OverlayKind::LoginBonus);
    runFrames(2);
    // From noon to midnight is twelve hours, so the far date has been brought back to the start of
    // the next day.
    EXPECT_EQ(label("waitTimeLeftLabel"), "12:00:00");
    EXPECT_FALSE(dailyRaceDay(7).canClaim);
    clock->advance(kDay / 2);
    EXPECT_TRUE(calendarDay().canClaim);
    EXPECT_TRUE(dailyRaceDay(7).canClaim);
}

TEST_F(RewardsTest, AMissedDayLeadsBackToTheStartOfTheWeekOrOfTheStreak) {
    // Pairs of the last day claimed and the day offered after a miss. A miss leads to the start of
    // the week under way: after 12 that is day 8, after 27 day 22. After 7 a new week begins at 8
    // anyway, and after 28 the calendar starts over.
    for (const auto& [claimed, next] : {std::pair(0, 1), {6, 1}, {7, 8}, {12, 8}, {27, 22}, {28, 1}}) {
        DataController::lastClaimedDailyLoginBonusDayNumber.set(claimed);
        DataController::nextLoginBonusDate.set(localNow() - std::chrono::days(1));
        EXPECT_EQ(calendarDay().day, next) << claimed;
        // Asked a second time because asking must not move the day on.
        EXPECT_EQ(calendarDay().day, next) << claimed;
    }

    DataController::lastClaimedDailyBonusDayNumber.set(7);
    DataController::nextBonusDate.set(localNow() + std::chrono::days(1));
    EXPECT_FALSE(dailyRaceDay(7).canClaim);
    clock->advance(kDay);
    EXPECT_TRUE(dailyRaceDay(7).canClaim);
    // Claimed on time, the streak goes on at day 6; left for one more day, it falls back to day 1.
    EXPECT_EQ(dailyRaceDay(7).day, 6);
    clock->advance(kDay);
    EXPECT_EQ(dailyRaceDay(7).day, 1);
}

}  // namespace
}  // namespace brakmoor
