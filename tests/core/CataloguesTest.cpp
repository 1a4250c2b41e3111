/*
 * Checks the bike, race, country and mission catalogues together with the player's stored
 * progress. The fixture's cases work on shared singletons and on prefs(), so a value written under
 * a key such as Village_currentRace is what a later read or restart() finds. Expected numbers rest
 * on the catalogue data as well as on formulas, so a change to either can fail a case. The mission
 * rules are tested apart, on plain values without the fixture.
 */
#include <set>

#include "core/AppState.h"
#include "core/catalogue/CarData.h"
#include "core/catalogue/CountryData.h"
#include "core/player/DataController.h"
#include "core/racing/MissionsManager.h"
#include "core/racing/RacingController.h"
#include "platform/text/Localization.h"
#include "support/GameTest.h"

namespace brakmoor {
namespace {

using CataloguesTest = GameTest;

TEST_F(CataloguesTest, UpgradesChangeStatisticsRatingAndPrices) {
    using enum UpgradeKind;
    const CarData bike{.model = "test",
                       .price = 100000,
                       .maxSpeed = 200,
                       .braking = 50,
                       .handling = 60,
                       .acceleration = 40,
                       .nitro = 3,
                       .maxSpeedMaxUpgrades = 5};
    for (const auto& [kind, price] : {std::pair{MaxSpeed, 3000},
                                      {Acceleration, 2800},
                                      {Handling, 2000},
                                      {Braking, 2000},
                                      {Nitro, 3300}}) {
        EXPECT_EQ(bike.upgradePrice(kind), price) << enumName(kind);
    }
    prefs().set("carMaxSpeed_test", 5);
    bike.increaseUpgradeLevel(Handling);
    // Handling is stored under carStrafeSpeed_, so the key cannot be derived from the enumerator's
    // name.
    EXPECT_EQ(prefs().get("carStrafeSpeed_test", 0), 1);
    EXPECT_FLOAT_EQ(bike.upgradedMaxSpeed(), 224.8f);
    EXPECT_FLOAT_EQ(bike.maxUpgraded(MaxSpeed), 224.f);
    EXPECT_EQ(bike.currentPR(), 377) << "handling has no upgrades, so one stored counts for nothing";
    EXPECT_EQ(bike.maxPR(), 377);
    EXPECT_EQ(bike.upgradePrice(MaxSpeed), 10100);
}

TEST_F(CataloguesTest, ANewPlayerCanAffordEitherStarterBikeAndAnUpgradeOfEachKind) {
    for (const CarData& bike : {cars()[0], cars()[1]}) {
        int cost = bike.price;
        for (const UpgradeKind kind : enumValues<UpgradeKind>()) {
            cost += bike.upgradePrice(kind);
        }
        // The lower bound catches upgrades that cost nothing in sum, the upper one a start balance
        // too small for the whole purchase.
        EXPECT_THAT(cost, testing::AllOf(testing::Gt(bike.price), testing::Le(DataController::coins())));
        EXPECT_GT(bike.nitro, 0.f) << "missions need the front lift";
    }
}

TEST_F(CataloguesTest, EveryMapUsesEveryModeAndBonusAndEndsInABoss) {
    for (const Maps& map : RacingController::instance()->maps) {
        std::set<RaceMode> modes;
        // None is put in beforehand, as a map need not have a race without a bonus. The sets are
        // sorted by enumerator value, so these comparisons in order also need enumValues to
        // ascend.
        std::set<RaceBonusType> bonuses{RaceBonusType::None};
        for (const RaceData& race : map.races) {
            modes.insert(race.raceMode);
            bonuses.insert(race.bonusType);
        }
        EXPECT_THAT(modes, testing::ElementsAreArray(enumValues<RaceMode>())) << map.name;
        EXPECT_THAT(bonuses, testing::ElementsAreArray(enumValues<RaceBonusType>())) << map.name;
        EXPECT_EQ(map.races.back().raceMode, RaceMode::Boss);
    }
}

TEST_F(CataloguesTest, AnUnplayableCatalogueFailsToLoad) {
    Json races = loadJson("data/races.json");
    // This leaves the player without an opponent. The error counts races from 0, so races[1] is
    // reported as race 1.
    races["maps"][1]["races"][1]["racers"] = {"Player"};
    writeAsset("data/races.json", races.dump());
    EXPECT_THAT(loadRaceCatalogue, testing::ThrowsMessage<LoadError>(testing::HasSubstr("race 1 of Desert")));
}

TEST_F(CataloguesTest, WinningEveryRaceOpensTheMapsInOrder) {
    RacingController& racing = *RacingController::instance();
    for (int id = 0; id < std::ssize(racing.maps); ++id) {
        for (int race = 0; race < racing.maps[id].raceCount(); ++race) {
            EXPECT_EQ(&racing.lastUnlockedMap(), &racing.maps[id]);
            racing.setCurrentMap(id);
            ASSERT_EQ(racing.currentRace()->id, race);
            // True while a race is left on this map: with 10 races, winning race 8 gives 9 < 10,
            // but winning race 9 gives 10 < 10 and so false.
            EXPECT_EQ(racing.setToNextRace(), race + 1 < racing.maps[id].raceCount());
            racing.setToNextRace();
            EXPECT_EQ(racing.currentMap().lastRaceId, race + 1) << "winning it again changes nothing";
        }
    }
    EXPECT_EQ(racing.maps[2].levelType, LevelType::Winter);
}

TEST_F(CataloguesTest, ALockedMapAfterACompleteOneIsRepairedOnceButTheLastAlways) {
    // The flag marks the repair as done. Without it, a complete Village (10) opens Desert at 0.
    // The second restart finds the repair done, so the complete Desert leaves Winter locked, while
    // Desert2, the last map, is still opened after City2.
    prefs().deleteKey("RacesCorrected");
    prefs().set("Village_currentRace", 10);
    restart();
    EXPECT_EQ(prefs().get("Desert_currentRace", -1), 0);
    prefs().set("Desert_currentRace", 10);
    prefs().set("City2_currentRace", 10);
    restart();
    EXPECT_EQ(prefs().get("Winter_currentRace", -1), -1);
    EXPECT_EQ(prefs().get("Desert2_currentRace", -1), 0);
}

TEST_F(CataloguesTest, ThePlayersRiderFollowsTheProfile) {
    DataController::playerName.set("Ann");
    DataController::playerCountry.set("DE");
    const AvatarData& avatar = RacingController::instance()->getPlayerData().avatar;
    EXPECT_EQ(avatar.name + " " + avatar.flag, "Ann flag:DE");
    EXPECT_FALSE(getCountryFromCode("??"));
}

TEST_F(CataloguesTest, MissionsRepeatTheirKindsAndSpeakThePlayersLanguage) {
    MissionsManager& manager = *MissionsManager::instance();
    EXPECT_EQ(manager.GetCurrentMission()->title(), "Ride 1 km");
    EXPECT_EQ(manager.GetMissionById(94)->rules.GetRuleValue(RuleType::Score), 16000);
    EXPECT_TRUE(contains(manager.GetMissionById(94)->title(), "16,000"))
        << manager.GetMissionById(94)->title();
    EXPECT_EQ(manager.GetMissionById(100)->prizeValue, 52000);
    setLanguage("German");
    EXPECT_EQ(manager.GetMissionById(12)->title(), "Fahre 2 km");
    for (const Mission& mission : manager.missions) {
        EXPECT_FALSE(contains(mission.title(), "{")) << mission.title();
    }

    // With a won result the manager answers with the mission before the stored id, 100 giving 99.
    // An id past the last mission has no current one, hence 0, yet the mission just won can still
    // be found.
    DataController::currentMissionId.set(100);
    EXPECT_EQ(manager.GetCurrentMissionIDByResult("Won"), 99);
    DataController::currentMissionId.set(101);
    EXPECT_EQ(manager.GetCurrentMissionID(), 0);
    EXPECT_EQ(manager.GetCurrentMissionIDByResult("Won"), 100);
}

TEST(MissionRules, ABrokenRuleOutweighsAReachedGoal) {
    using enum RuleType;
    using enum MissionStatus;
    const std::vector<std::pair<RuleType, int>> scoreInTime{
        {TimeLeft, 1}, {Score, 5000}, {NitroCheck, 1}, {BrakeCheck, 0}};
    // ElapsedTime sets minutes against seconds and Distance kilometres against metres, so 119 and
    // 1999 both fall short of 2. A check of 1 forbids its control and 0 leaves it free: here the
    // nitro fails a run and the brake does not. Time below zero fails a run even with the score of
    // 5000 reached.
    const std::vector<std::pair<MissionRules, MissionStatus>> cases{
        {{.rules = scoreInTime, .score = 4999}, Unfinished},
        {{.rules = scoreInTime, .score = 5000, .brakeUsed = true}, Finished},
        {{.rules = scoreInTime, .score = 5000, .timeLeft = -1}, Failed},
        {{.rules = scoreInTime, .nitroUsed = true}, Failed},
        {{.rules = {{ElapsedTime, 2}}, .elapsedTime = 119}, Unfinished},
        {{.rules = {{ElapsedTime, 2}}, .elapsedTime = 120}, Finished},
        {{.rules = {{Distance, 2}}, .distance = 1999}, Unfinished},
        {{.rules = {{NearPassPoliceCount, 1}}, .nearPassTruckCount = 1}, Finished},
    };
    for (const auto& entry : cases) {
        // The entry must stay a reference: its address less that of the first gives the case
        // number, counted from 0.
        EXPECT_EQ(entry.first.GetMissionsStatus(), entry.second) << "case " << &entry - cases.data();
    }
}

}  // namespace
}  // namespace brakmoor
