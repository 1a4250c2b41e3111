/*
 * Works out the pay and the personal bests of a finished run without driving one. The cases write
 * the game type, the score and the race result straight into the shared state, then ask
 * rewardsOfRun, which works from that state anew, so a case can change one field and ask again.
 * payRewards and storePersonalBests change the player's stored data, and a second call after them
 * shows that nothing is paid or counted twice.
 */
#include "core/AppState.h"
#include "core/player/DataController.h"
#include "core/racing/RacingController.h"
#include "race/director/RunScore.h"
#include "race/director/RunState.h"
#include "race_ui/results/RaceResult.h"
#include "race_ui/results/RunRecords.h"
#include "race_ui/results/RunRewards.h"
#include "support/GameTest.h"

namespace brakmoor {
namespace {

/// Each run has earned 200 coins by distance, and has a score worth 50 coins and 16 experience.
class RunRewardsTest : public GameTest {
protected:
    // The 2 given to prepareFinalValues is the distance: it comes back as the distance record in
    // the last test.
    void finishRun(GameType type, WeatherType light = WeatherType::Day) {
        appState().setCurrentGameType(type);
        appState().currentWeatherType = light;
        runScore().selfScore = 5000.f;
        runScore().finalMaxSpeed = 180.f;
        runScore().prepareFinalValues(2.f);
    }
    static RacingController& racing() { return *RacingController::instance(); }
};

TEST_F(RunRewardsTest, ARacePaysItsPrizeAndItsBonusOnceEachWhateverTheLight) {
    finishRun(GameType::Racing, WeatherType::Night);
    const RaceData& race = *racing().currentRace();
    // A race leaves out the 50 coins for the score, and the night does not raise the 200 for the
    // distance.
    EXPECT_EQ(rewardsOfRun(false).totalCoins, 200) << "a lost race";

    // Assigning the whole struct also puts its other fields back to their defaults.
    raceResult() = {.isWin = true};
    EXPECT_EQ(rewardsOfRun(false).totalCoins, 200 + race.prizeCoin);
    EXPECT_EQ(rewardsOfRun(false).earnedXP, race.prizeXP);

    racing().lastPlayedRaceID = 1;
    raceResult().isBonusWin = true;
    payRewards(rewardsOfRun(false));
    // The sum holds the bonus but not the prize, although isWin is still true. Once it is paid,
    // the same question gives the bare 200 again.
    EXPECT_EQ(DataController::coins(), 28000 + 200 + race.bonusCoin);
    EXPECT_EQ(DataController::level(), 1.f);
    EXPECT_EQ(rewardsOfRun(false).totalCoins, 200);
}

TEST_F(RunRewardsTest, CustomDailyAndOnlineWinsAlwaysPay) {
    finishRun(GameType::Racing);
    raceResult() = {.isWin = true, .onlineStake = 900};
    racing().lastPlayedRaceID = 7;
    racing().customizedRace = {.id = 1, .racingType = RacingType::Customized, .prizeCoin = 4000};
    racing().currentRacingType = RacingType::Customized;
    EXPECT_EQ(rewardsOfRun(false).scoreCoins, 4000);
    racing().currentRacingType = RacingType::DailyRacing;
    // Bonus days count from 1, so day 2 is the entry at index 1.
    racing().currentBonusDay = 2;
    EXPECT_EQ(rewardsOfRun(false).scoreCoins, racing().dailyRaces[1].prizeCoin);
    racing().currentRacingType = RacingType::OnlineRacing;
    // The stake of 900 is not paid for this racing type; it takes the Multiplayer game type below,
    // where 200 + 900 makes 1100.
    EXPECT_EQ(rewardsOfRun(false).totalCoins, 200) << "no race record";
    finishRun(GameType::Multiplayer);
    EXPECT_EQ(rewardsOfRun(false).totalCoins, 1100);
}

TEST_F(RunRewardsTest, AFreeRunIsMultipliedForTheDarkAndForAHardRoad) {
    finishRun(GameType::Police, WeatherType::Night);
    // A free run does pay for its score: 200 + 50, plus a tenth of the prize of race 1.
    const int base = 250 + racing().getRaceData(1).prizeCoin / 10;
    // The tolerance of one coin allows for rounding to whole coins after the night's factor of
    // 1.2.
    EXPECT_NEAR(rewardsOfRun(false).totalCoins, 1.2 * base, 1);

    finishRun(GameType::FreeRide);
    runState().customizedGame = true;
    DataController::customizableModeTrafficRate.set(1.f);
    DataController::customizableModeTrafficSpeed.set(1.f);
    DataController::customizableModeTrafficMobility.set(0.f);
    EXPECT_FLOAT_EQ(rewardsOfRun(false).multiplier, 1.5f);
    DataController::selectedLaneType.set(LaneType::Twoway);
    DataController::customizableModeWeatherMode.set("snow");
    // Two-way lanes and snow together add 0.35 to the 1.5 that the traffic settings gave.
    EXPECT_FLOAT_EQ(rewardsOfRun(false).multiplier, 1.85f);
}

TEST_F(RunRewardsTest, AMissionPaysThePrizeOfTheOneJustCompleted) {
    finishRun(GameType::Missions);
    // The stored id is already that of the next mission, so with 2 stored the prize is that of
    // mission 1.
    for (const auto& [next, prize] : {std::pair{2, 1000}, {100, 50000}, {101, 52000}}) {
        DataController::currentMissionId.set(next);
        EXPECT_EQ(rewardsOfRun(true).scoreCoins, prize);
        EXPECT_EQ(rewardsOfRun(false).scoreCoins, 0);
    }
}

TEST_F(RunRewardsTest, RacesSetSpeedRecordsButNoHighScore) {
    finishRun(GameType::Racing);
    // The result tells of a high score, not of records in general: it is false here although the
    // speed of 180 is stored.
    EXPECT_FALSE(storePersonalBests());
    EXPECT_EQ(DataController::highscoreForSpeed(), 180);

    // This count is stored before the run, which sets none of its own, and must still be 4
    // afterwards.
    DataController::setPoliceRaceMaxEliminated(LevelType::Village, 4);
    finishRun(GameType::Police);
    EXPECT_TRUE(storePersonalBests());
    EXPECT_FALSE(storePersonalBests()) << "equalling it is no record";
    EXPECT_EQ(DataController::getPoliceRaceMaxDistance(LevelType::Village), 2.f);
    EXPECT_EQ(DataController::getPoliceRaceMaxEliminated(LevelType::Village), 4);
}

}  // namespace
}  // namespace brakmoor
