/*
 * Checks how the player's state is read, changed, announced, lent, reset and restored. The
 * fixture's cases write to prefs() or through DataController, some move the test clock, and they
 * read back through the accessors, so the handling of stored values is tested along with the
 * rules. A restart() separates what is stored from what is merely held in memory. The cases on
 * plain functions use TEST and need no player.
 */
#include "core/AppState.h"
#include "core/catalogue/CarData.h"
#include "core/player/Achievements.h"
#include "core/player/GameSnapshotData.h"
#include "core/racing/RacingController.h"
#include "core/settings/Config.h"
#include "core/settings/SyncedData.h"
#include "platform/system/Device.h"
#include "support/GameTest.h"

namespace brakmoor {
namespace {

using namespace std::chrono_literals;
using Player = DataController;
using PlayerStateTest = GameTest;

TEST_F(PlayerStateTest, CoinMovementsAreAnnouncedAndTheLastThirtyLogged) {
    // The log is kept as stored text, so text that is not JSON must count as an empty log instead
    // of stopping the next movement.
    prefs().set("cointransactions", "{damaged");
    int seen = 0;
    // The callback reads the balance itself, which shows that the event comes after the change:
    // 28000 - 28300 = -300. A balance may go below zero.
    const Subscription watching = playerEvents().coinsChanged.subscribe([&] { seen = Player::coins(); });
    EXPECT_EQ(Player::removeCoins(28300, CoinTransactionType::CARUPGRADE), -300);
    EXPECT_EQ(seen, -300);
    EXPECT_EQ(Player::latestCointransactions(),
              R"([{"transactionType":9,"date":"2024-03-06T12:00:00.05Z","coins":-28300}])");

    for (int amount = 1; amount <= 30; ++amount) {
        Player::addCoins(amount, CoinTransactionType::PUSH);
    }
    const Json log = Json::parse(Player::latestCointransactions());
    EXPECT_EQ(log.size(), 30u);
    // The removal and the thirty gains make 31 movements; the oldest, the removal, has dropped
    // out, so the gain of 1 is in front.
    EXPECT_EQ(log.front()["coins"], 1);
}

TEST_F(PlayerStateTest, BalancesAndPricesStopAtTheEndsOfTheRange) {
    EXPECT_EQ(Player::addCoins(INT_MAX, CoinTransactionType::PUSH), INT_MAX);
    // INT_MIN has no positive counterpart in an int, so turning the removal into a gain by plain
    // negation would overflow.
    EXPECT_EQ(Player::removeCoins(INT_MIN, CoinTransactionType::PUSH), INT_MAX);
    Player::tickets.add(INT_MAX);
    EXPECT_EQ(Player::tickets(), INT_MAX);
    prefs().set("carNitro_rich", 5000);
    EXPECT_EQ((CarData{.model = "rich", .price = 2'000'000'000, .nitroMaxUpgrades = 5000}.upgradePrice(
                  UpgradeKind::Nitro)),
              INT_MAX);
}

TEST(Progression, ExperienceCarriesAcrossLevels) {
    // The fraction is the share of the current level already earned. Level 1 takes 200, level 2
    // takes 500 and level 3 takes 1000: 250 from level 1 uses up 200 and leaves 50 of 500, thus
    // 2.1, and 1700 is just the sum that reaches level 4. A negative gain changes nothing.
    for (const auto& [level, xp, expected] : {std::tuple{1.f, 250, 2.1f},
                                              {1.f, 50, 1.25f},
                                              {1.5f, 100, 2.f},
                                              {1.f, 1700, 4.f},
                                              {2.5f, -10, 2.5f}}) {
        EXPECT_FLOAT_EQ(levelAfterGaining(level, xp), expected) << level << " + " << xp;
    }
}

TEST(Progression, VipLevelsAndProgress) {
    // Each level fills a fifth of the bar, however many points it takes. Nine of the first 10
    // points give 0.9 * 0.2 = 0.18; the last fifth runs from 250 to 500, so 499 gives 0.8 + 249 /
    // 250 * 0.2 = 0.9992. Points below zero count as none.
    for (const auto& [points, level, progress] : {std::tuple{-5, 0, 0.f},
                                                  {9, 0, 0.18f},
                                                  {10, 1, 0.2f},
                                                  {30, 1, 0.3f},
                                                  {499, 4, 0.9992f},
                                                  {900, 5, 1.f}}) {
        EXPECT_EQ(vipLevelForPoints(points), level);
        EXPECT_FLOAT_EQ(vipProgressForPoints(points), progress);
    }
}

TEST_F(PlayerStateTest, EventsAreRaisedOnlyForRealChanges) {
    std::string heard;
    const Subscription level = playerEvents().levelChanged.subscribe([&] { heard += "level "; });
    const Subscription vip = playerEvents().vipLevelChanged.subscribe([&] { heard += "vip "; });
    const Subscription sound = playerEvents().sfxVolumeChanged.subscribe([&](float) { heard += "sound "; });
    // 100 experience lifts level 1 to 1.5; the 1.2 set after it would be a step back, and only one
    // level event is heard.
    Player::addXP(100);
    Player::setLevel(1.2f);
    Player::addVipPoint(9);
    EXPECT_FALSE(Player::adFree());
    Player::addVipPoint(1);
    Player::addVipPoint(1);
    // 1 is the volume already in force, so only the change to 0.5 is announced.
    Player::sfxVolume.set(1.f);
    Player::sfxVolume.set(0.5f);
    EXPECT_EQ(heard, "level vip sound ");
    EXPECT_TRUE(Player::adFree());
}

TEST_F(PlayerStateTest, UnusableStoredValuesReadAsTheirDefaults) {
    const CarData& bike = cars().front();
    prefs().set("lastSelectedGameMode", "pOLICE");
    prefs().set("lastSelectedLevel", "Moon");
    prefs().set("controlMode", 17);
    prefs().set("nextBonusDate", "06/03/2024");
    // One wrong element spoils the whole list: the 1 before it does not count as a bought colour.
    prefs().set("carItems_" + bike.model + "_color", "[1,\"x\"]");
    prefs().set("carLastSelectedColor_" + bike.model, 99);

    EXPECT_EQ(Player::selectedGameType(), GameType::Police);
    EXPECT_EQ(Player::selectedLevel(), LevelType::Village);
    EXPECT_EQ(Player::controlMode(), ControlMode::JOYSTICK);
    EXPECT_FALSE(Player::isGarageItemPurchased(bike.model, bike.availableColors[1]));
    EXPECT_EQ(bike.lastSelectedColor().index, 0);
    // This read replaces the unusable date with the start of the current day and keeps it. Were it
    // not kept, the read after the clock has moved on a day would give 7 March.
    Player::nextBonusDate();
    clock->advance(86400);
    EXPECT_EQ(formatDateTime(Player::nextBonusDate()), "2024-03-06T00:00:00") << "the first read fixes it";
}

TEST_F(PlayerStateTest, TheInterstitialGateNeedsPlaysAndTimeOrAClockSetBack) {
    // The count has to exceed its minimum, and further down the interval does too: the exact value
    // is not yet enough.
    Player::playCount.set(syncedData().interstitialsMinPlay);
    EXPECT_FALSE(Player::shouldDisplayInterstitials());
    Player::playCount.add(1);
    EXPECT_TRUE(Player::shouldDisplayInterstitials());
    Player::recordInterstitialDisplay();
    clock->advance(syncedData().interstitialsMinInterval);
    EXPECT_FALSE(Player::shouldDisplayInterstitials());
    clock->advance(1);
    EXPECT_TRUE(Player::shouldDisplayInterstitials());
    Player::recordInterstitialDisplay();
    // One second back puts the recorded display in the future. Without an allowance for this, a
    // clock set far back would hold displays off until it caught up.
    clock->turn(-1s);
    EXPECT_TRUE(Player::shouldDisplayInterstitials());
}

TEST_F(PlayerStateTest, SeasonsLastThreeDays) {
    // One read a day from 6 March on. The date is that of the next start, not of the running
    // season's: 6 to 8 March give the 9th, and the 9th itself already gives the 12th.
    for (const char* expected : {"2024-03-09", "2024-03-09", "2024-03-09", "2024-03-12"}) {
        EXPECT_EQ(Player::GetMultiplayerStartDay(), expected);
        clock->advance(86400);
    }
}

TEST_F(PlayerStateTest, ALentBikeIsOwnedUntilItsTimeIsUp) {
    const CarData& bike = cars().back();
    // An hour and a half; the hours left are rounded up, so 2 are shown.
    Player::setCarFreeUntil(bike.model, utcTimestamp() + 5400);
    EXPECT_EQ(Player::hoursLeftForFreeCar(bike.model), 2);
    EXPECT_TRUE(bike.isPurchased());
    clock->advance(5401);
    EXPECT_FALSE(bike.isPurchased());
    EXPECT_FALSE(prefs().find("carFree_" + bike.model));
}

TEST_F(PlayerStateTest, ALentBikeGivesWayWhenItsLoanEnds) {
    const std::string lent = cars().back().model;
    const std::string hopper = "hopper_250";
    const std::string corsina = "corsina_300";
    Player::setCarPurchased(hopper, true);
    Player::setCarPurchased(corsina, true);
    struct Case {
        std::string before;
        std::string after;
    };
    // The bike ridden before the loan, or else the best one owned; a bought one never gives way.
    for (const auto& [before, after] : {Case{hopper, hopper}, Case{"", corsina}, Case{lent, lent}}) {
        Player::lastSelectedCarModel.set(before);
        Player::setCarFreeUntil(lent, trustedUtcTimestamp() + 3600);
        Player::lastSelectedCarModel.set(lent);
        if (before == lent) Player::setCarPurchased(lent, true);
        // The loan runs for 3600 seconds of passing time. After the turn back, 3000 have passed
        // and it still holds; at 3601 it has ended, although the turned clock shows a time before
        // the loan began.
        clock->turn(-2h);
        clock->advance(3000);
        EXPECT_EQ(Player::lastSelectedCarModel(), lent) << "a turned clock lengthens no loan";
        clock->advance(601);
        EXPECT_EQ(Player::lastSelectedCarModel(), after);
        EXPECT_EQ(Player::endedLoanCarModel(), before == lent ? "" : lent);
        Player::endedLoanCarModel.set("");
        Player::setCarPurchased(lent, false);
        clock->turn(2h);
    }

    Player::setCarFreeUntil(lent, trustedUtcTimestamp() + 3600);
    Player::lastSelectedCarModel.set(lent);
    Player::lastSelectedCarModel.set(hopper);
    clock->advance(3601);
    EXPECT_EQ(Player::lastSelectedCarModel(), hopper);
    EXPECT_EQ(Player::endedLoanCarModel(), "") << "the player had given the bike back";
}

TEST_F(PlayerStateTest, StoredValuesOutOfTheirRangeReadAsItsNearerEnd) {
    struct Case {
        const char* key;
        PreferenceValue stored;
        std::function<float()> read;
        float expected;
    };
    // The keys of the two bike entries below spell out this bike's model, so another bike at the
    // front of the catalogue would make them miss.
    const CarData& bike = cars().front();
    const Case cases[] = {
        {"playerLevel", -4.0, [] { return Player::level(); }, 1.f},
        {"sfx", 7.0, [] { return Player::sfxVolume(); }, 1.f},
        {"music", -1.0, [] { return Player::musicVolume(); }, 0.f},
        {"sensitivity", 400.0, [] { return Player::sensitivity(); }, 12.f},
        {"qualityLevel", std::int64_t{9}, [] { return float(Player::qualityLevel()); }, 3.f},
        {"customizableModeTrafficRate", 50.0, [] { return Player::customizableModeTrafficRate(); }, 1.f},
        {"customizableModePoliceRate", -2.0, [] { return Player::customizableModePoliceRate(); }, 0.f},
        {"customizableModeRaceDistance", 1e6, [] { return Player::customizableModeRaceDistance(); }, 20.f},
        {"customizableModeRaceTime", 1.0, [] { return Player::customizableModeRaceTime(); }, 15.f},
        {"customizableModeRacerCount", 40.0, [] { return Player::customizableModeRacerCount(); }, 3.f},
        {"currentMissionId", std::int64_t{-3}, [] { return float(Player::currentMissionId()); }, 1.f},
        {"carNitro_honda_pcx_125", std::int64_t{99},
         [&] { return float(bike.upgradeLevel(UpgradeKind::Nitro)); }, float(bike.nitroMaxUpgrades)},
        {"carMaxSpeed_honda_pcx_125", std::int64_t{-5},
         [&] { return float(bike.upgradeLevel(UpgradeKind::MaxSpeed)); }, 0.f},
        {"Village_currentRace", std::int64_t{999},
         [] {
             // The maps hold their progress in memory, so the stored value shows only after they
             // are read again. 999 comes back as the number of races, which means a complete map.
             RacingController::instance()->InitRaceData();
             return float(RacingController::instance()->maps.front().lastRaceId);
         },
         float(RacingController::instance()->maps.front().raceCount())},
    };
    for (const Case& given : cases) {
        prefs().put(given.key, given.stored);
        EXPECT_EQ(given.read(), given.expected) << given.key;
    }

    // A light is chosen only once it is bought.
    prefs().put("Desert_lastSelectedWeather", std::string("Night"));
    // The stored choice is passed over, not erased: once the light is unlocked, Night is read
    // without being chosen again.
    EXPECT_EQ(Player::getSelectedWeatherForLevel(LevelType::Desert), WeatherType::Day);
    Player::unlockWeatherForLevel(LevelType::Desert, WeatherType::Night);
    EXPECT_EQ(Player::getSelectedWeatherForLevel(LevelType::Desert), WeatherType::Night);
}

TEST_F(PlayerStateTest, LooksAreOwnedByBikeAndKind) {
    const CarData& bike = cars()[0];
    Player::setGarageItemPurchased(bike.model, bike.availableDecals[4]);
    EXPECT_EQ(prefs().get("carItems_" + bike.model + "_decal", ""), "[4]");
    EXPECT_TRUE(Player::isGarageItemPurchased(bike.model, bike.availableDecals[4]));
    // Decal 0 was not bought here; it belongs to the bike from the start.
    EXPECT_TRUE(Player::isGarageItemPurchased(bike.model, bike.availableDecals[0]));
    EXPECT_FALSE(Player::isGarageItemPurchased(bike.model, bike.availableColors[4]));
    EXPECT_FALSE(Player::isGarageItemPurchased(cars()[1].model, bike.availableDecals[4]));
}

TEST_F(PlayerStateTest, WinsAndBikesEarnEachAchievementOnce) {
    Player::wins.set(10);
    Player::wins.add(1);
    for (int index = 0; index < 3; ++index) {
        cars()[index].setPurchased(true);
    }
    auto& ids = config().achievements;
    EXPECT_THAT(Achievements::pendingAchievements(),
                testing::ElementsAre(ids["wins_3"], ids["wins_10"], ids["bikes_3"]));
}

TEST_F(PlayerStateTest, AResetKeepsOnlyTheAccountOffersAndVipPoints) {
    Player::user_id.set(77);
    Player::setPass("secret");
    Player::vipPoint.set(120);
    Player::setOfferAppCompleted("a.b");
    Player::addCoins(5, CoinTransactionType::PUSH);
    Player::setCurrentRaceIdForLevel(LevelType::Desert, 3);
    appState().setCurrentLevelType(LevelType::Desert);
    RacingController::instance()->InitRaceData();
    const std::string deviceId = Player::deviceUniqueIdentifier();

    // The checks before the restart matter too, as the app state and the race controller hold
    // state in memory that the reset must also bring back.
    Player::clearAll();
    EXPECT_EQ(appState().currentLevelType(), LevelType::Village);
    EXPECT_TRUE(RacingController::instance()->maps[1].isLocked());
    EXPECT_EQ(Player::cameraMode(), CameraMode::HOOD);
    EXPECT_NE(Player::deviceUniqueIdentifier(), deviceId);
    restart();
    EXPECT_EQ(Player::coins(), 28000);
    EXPECT_EQ(Player::user_id(), 77);
    EXPECT_EQ(Player::pass(), "secret");
    EXPECT_EQ(Player::vipPoint(), 120);
    EXPECT_EQ(Player::offerAppCompleted(), ":a.b");
}

TEST_F(PlayerStateTest, ASnapshotRestoresWhatItCarriesAndNothingElse) {
    Player::playerName.set("Ann");
    Player::setLevel(3.f);
    Player::shouldDisplayTutorialForGangSelect.set(false);
    Player::setCurrentRaceIdForLevel(LevelType::Desert, 3);
    Player::setRaceBonusState(LevelType::Desert, 2, true);
    Player::setMissionCollected(4, true);
    cars()[2].setPurchased(true);
    RacingController::instance()->InitRaceData();
    const std::string saved = writeJson(GameSnapshotData::capture());
    EXPECT_THAT(saved, testing::HasSubstr(R"("Level":3.0,"Coins":28000)"));

    Player::clearAll();
    // The snapshot does not carry the volume. Loading puts such settings back to their defaults,
    // so 0 becomes 1 rather than staying.
    Player::sfxVolume.set(0.f);
    Player::LoadGame(readJson<GameSnapshotData>(saved).value());
    restart();
    EXPECT_EQ(writeJson(GameSnapshotData::capture()), saved);
    EXPECT_TRUE(Player::getRaceBonusState(LevelType::Desert, 2));
    EXPECT_EQ(Player::sfxVolume(), 1.f);

    // Absent fields do not make a snapshot unreadable. With progress for one map alone, City2
    // reads 0; with none at all, even Village reads -1.
    Player::LoadGame(readJson<GameSnapshotData>(R"({"currentRaceIdByLevel":{"1":4}})").value());
    EXPECT_EQ(Player::getCurrentRaceIdForLevel(LevelType::City2), 0);
    Player::LoadGame({});
    EXPECT_EQ(Player::getCurrentRaceIdForLevel(LevelType::Village), -1);
}

TEST(Utilities, TheQualityLevelFollowsTheDevice) {
    EXPECT_EQ(Utilities::qualityLevelFor({2, 20, 128, 512, 800}), 0);
    EXPECT_EQ(Utilities::qualityLevelFor({2, 30, 256, 2048, 800}), 1);
    EXPECT_EQ(Utilities::qualityLevelFor({4, 35, 512, 2048, 1080}), 2);
    EXPECT_EQ(Utilities::qualityLevelFor({8, 35, 512, 2048, 1920}), 3);
    // The same device as in the line above but for the last flag, which takes one level off.
    EXPECT_EQ(Utilities::qualityLevelFor({8, 35, 512, 2048, 1920, true}), 2) << "drawn in software";
}

}  // namespace
}  // namespace brakmoor
