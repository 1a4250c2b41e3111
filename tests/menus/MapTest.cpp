/*
 * Drives the real menus with simulated presses and keys, then checks what they show, what they
 * store and which scene they start. Tests write progress, level or coins into DataController, and
 * a shared helper opens the map as it looks after a race. Race ids count from 0 on a map of ten
 * races, so the number of races won is also the id of the next one. A derived fixture turns on
 * graphics of a fixed size, which lets its tests count the pixels painted in a frame.
 */
#include "core/racing/MissionsManager.h"
#include "core/racing/RacingController.h"
#include "core/settings/SyncedData.h"
#include "menus/custom/CustomRace.h"
#include "menus/map/MapController.h"
#include "platform/render/Frame.h"
#include "platform/ui/drawing/Painter.h"
#include "platform/ui/graphics/Image.h"
#include "support/MenuTest.h"
#include "widgets/navigation/MenuNavigation.h"
#include "widgets/overlays/PopupController.h"
#include "widgets/trainer/TrainerController.h"

namespace brakmoor {
namespace {

class MapTest : public MenuTest {
protected:
    /// As after a race on that map.
    void returnToRaces(int mapId, int racesWon) {
        // mapId is an index into racing.maps, while progress and selection are stored under that
        // map's levelType, so both are taken from the same entry. With racesWon at 3, races 0 to 2
        // are won and race 3 is next; 10 means the map is won.
        RacingController& racing = *RacingController::instance();
        DataController::setCurrentRaceIdForLevel(racing.maps[mapId].levelType, racesWon);
        DataController::selectedLevel.set(racing.maps[mapId].levelType);
        racing.setCurrentMap(mapId);
        // Set before enterMenu, so that the menu finds the request for the race map when it opens.
        appState().shouldForwardToRaces = true;
        enterMenu();
    }
    LevelType currentMap() const { return RacingController::instance()->currentMap().levelType; }
};

TEST_F(MapTest, TheCardTellsWhatARaceStillPays) {
    // Race 1 has already paid its bonus. Race 2 is won as well but still owes one, which is the
    // difference between the first two cards below.
    DataController::setRaceBonusState(LevelType::Village, 1, true);
    returnToRaces(0, 3);
    const std::vector<RaceData>& races = RacingController::instance()->currentMap().races;
    const auto coins = [](int amount) { return groupDigits(amount) + "©"; };
    const auto card = [&](int race) {
        press("mapImage/Village/" + std::to_string(race));
        // The state is read from which widget is visible. The button is tested first, and a card
        // with neither button nor done mark counts as locked.
        const char* state = shown("raceButton") ? "open" : shown("raceDone") ? "done" : "locked";
        return label("Map/prizeCoin") + ' ' + label("Map/bonusCoin") + ' ' + state;
    };
    // 3 races won out of 10.
    EXPECT_EQ(label("racesProgress"), "%30");
    EXPECT_EQ(card(1), "0© 0© done");
    // A won race stays open while its bonus is unpaid. The plus sign is expected only where prize
    // and bonus are both still to be had, as on race 3.
    EXPECT_EQ(card(2), "0© " + coins(races[2].bonusCoin) + " open");
    EXPECT_EQ(card(3), coins(races[3].prizeCoin) + " +" + coins(races[3].bonusCoin) + " open");
    EXPECT_THAT(card(4), testing::EndsWith("locked"));
}

TEST_F(MapTest, TheMapOpensWithItsNextRaceInSightBesideTheCrewsPanel) {
    // A map at its start, near its middle and near its end, because the view has to move to a
    // different place for each.
    for (const int won : {0, 4, 8}) {
        SCOPED_TRACE(won);
        DataController::setCurrentRaceIdForLevel(LevelType::Village, won);
        enterMenu();
        findComponent<MapController>()->display(false);
        runFrames(3);
        // Measured after the frames above, in world units, so that the ring and the panels can be
        // compared although they have different parents.
        const Rect ring = at("mapRing").get<RectTransform>()->worldRect();
        const Rect panels = at("panels").get<RectTransform>()->worldRect();
        EXPECT_GT(ring.min.x, 0.f);
        EXPECT_LT(ring.max().x, panels.min.x);
    }
}

TEST_F(MapTest, AWonMapLeadsOnOnlyAboveTheNextOnesLevel) {
    DataController::setCurrentRaceIdForLevel(LevelType::Desert, 0);
    // Exactly Desert's level is not enough to be led on: 8 stays on Village and 8.01 moves to
    // Desert. Pressing Desert's toggle is a different rule, and works at 8.
    DataController::setLevel(8.f);
    returnToRaces(0, 10);
    EXPECT_EQ(currentMap(), LevelType::Village);
    // All ten races are won and no next map was opened, so there is no race for the card to
    // describe.
    EXPECT_FALSE(shown("raceInfoContainer"));

    DataController::setLevel(8.01f);
    returnToRaces(0, 10);
    EXPECT_EQ(currentMap(), LevelType::Desert);
    EXPECT_EQ(at("mapImage").get<Image>()->spriteName(), "maps/desert");
    EXPECT_TRUE(TrainerController::isOpen());
}

TEST_F(MapTest, AGuideStepOnAPictureSaysWhatItIsAndClosesOnAnyTap) {
    DataController::shouldDisplayTrainerForPolice.set(true);
    // With 4 won the next race brings the patrol step, and with 9 won the next is the last one,
    // against the leader.
    for (const int racesWon : {4, 9}) {
        returnToRaces(0, racesWon);
        // Each line is read to its end, and the next asked for.
        for (runSeconds(3.f); !shown("Trainer/hint") && TrainerController::isOpen(); runSeconds(3.f)) {
            // Asks for the next line while no hint is up. The loop also stops if the guide closes
            // early, and the assertion after it tells the two endings apart.
            back();
        }
        ASSERT_TRUE(shown("Trainer/hint")) << racesWon;
        EXPECT_TRUE(shown("Trainer/container/spot/arrow"));
        EXPECT_THAT(label("Trainer/hint/hintLabel"), testing::HasSubstr(racesWon == 4 ? "patrol" : "leader"));
        EXPECT_TRUE(shown("Trainer/hint/hintTouch"));
        back();
        // Gives the guide time to close after the tap.
        runSeconds(0.5f);
        EXPECT_FALSE(TrainerController::isOpen()) << racesWon;
    }
}

TEST_F(MapTest, TheGuideIntroducesANewMapAndALeaderOnce) {
    DataController::setCurrentRaceIdForLevel(LevelType::Desert, 0);
    DataController::setLevel(9.f);
    // Both passes enter the menu with the same progress, so only what the guide remembers from the
    // first pass can keep it shut in the second. Level 9 is above Desert's 8, so winning map 0
    // leads there.
    for (const bool expected : {true, false}) {
        // The second time as after a race replayed on the won map.
        returnToRaces(0, 10);
        runSeconds(1.f);
        EXPECT_EQ(TrainerController::isOpen(), expected) << "the new map";
    }
    for (const bool expected : {true, false}) {
        returnToRaces(1, 9);
        runSeconds(1.f);
        EXPECT_EQ(TrainerController::isOpen(), expected) << "the leader";
    }
}

TEST_F(MapTest, TheCitysLeaderIsASecretThenKnownThenThePlayer) {
    const auto portrait = [&](int racesWon) {
        returnToRaces(3, racesWon);
        // The tint is checked before the sprite, since a blackened portrait still has a sprite
        // name. At 8 won the leader's race is not yet next, at 9 it is, and at 10 it has been won.
        const Image& photo = *at("mapBossPhoto").get<Image>();
        return std::string(photo.color() == kBlack ? "shadow" : photo.spriteName());
    };
    EXPECT_EQ(portrait(8), "shadow");
    EXPECT_EQ(portrait(9), "avatar20");
    EXPECT_EQ(portrait(10), "avatar0");
}

TEST_F(MapTest, LockedMapsAndLightsStayShutWithoutTheLevelOrTheCoins) {
    returnToRaces(0, 0);
    press("mapToggles/Desert");
    EXPECT_TRUE(PopupController::isOpen());
    EXPECT_EQ(currentMap(), LevelType::Village);
    // Closes the popup so that the presses below reach the menu again.
    back();

    // Leaves 4999 coins whatever the starting balance was, provided it was at least that. The
    // single coin added later makes 5000, the price, and the purchase then empties the purse to 0.
    DataController::removeCoins(DataController::coins() - 4999, CoinTransactionType::UPGRADE);
    press("modeToggles/Police");
    press("weathers/Evening");
    press("weatherBuyButton");
    EXPECT_TRUE(PopupController::isOpen());
    // Evening was picked on screen but not paid for, so the stored light must still be Day.
    EXPECT_EQ(DataController::getSelectedWeatherForLevel(LevelType::Village), WeatherType::Day);

    DataController::addCoins(1, CoinTransactionType::UPGRADE);
    press("weatherBuyButton");
    EXPECT_EQ(DataController::coins(), 0);
    EXPECT_TRUE(shown("weatherNextButton"));
}

TEST_F(MapTest, AShortRoomListHidesPointsAndBreaksNothing) {
    // Six rooms are enough for Desert's first point, 101, but not for 102; an empty list must hide
    // both without failing. Six comes first, so that the second pass only cuts the list further.
    for (const std::size_t rooms : {6u, 0u}) {
        syncedData().gameTypes.resize(rooms);
        returnToRaces(1, 0);
        press("modeToggles/Multiplayer");
        EXPECT_EQ(shown("mapImage/Desert/101"), rooms > 0);
        EXPECT_FALSE(shown("mapImage/Desert/102"));
    }
}

TEST_F(MapTest, ACustomRacePaysByItsRules) {
    EXPECT_EQ(CustomRace().prize(WeatherType::Day), 7125);
    EXPECT_EQ(CustomRace{.raceMode = RaceMode::NoTraffic}.prize(WeatherType::Day), 9000);
    // 12960 is 1.44 times the 9000 of the same race by day, so snow and night together add 44
    // percent.
    EXPECT_EQ((CustomRace{.weatherMode = "snow", .raceMode = RaceMode::NoTraffic}).prize(WeatherType::Night),
              12960);
    EXPECT_NEAR(CustomRace().gainMultiplier(WeatherType::Day), 0.949f, 0.001f);

    // Distances are chosen in miles from here on. The default race is 5 of them, and the record
    // holds metres: 5 times 1609.344 is 8046.72.
    DataController::speedUnitKMH.set(false);
    const RaceData race = CustomRace{.isRacing = true, .raceDifficulty = 1.f, .racerCount = 2.f}.record(
        WeatherType::Day, RacingController::instance()->racers);
    EXPECT_FLOAT_EQ(race.distance, 8046.72f);
    EXPECT_THAT(race.racers, testing::ElementsAre(RacerLabels::Racer18, RacerLabels::Racer19));
}

TEST_F(MapTest, ACustomRaceIsStoredByItsButtonsAndRunsOnTheMapItDrew) {
    enterMenu();
    press("BtnCustomRace");
    press("twoWayRow");
    press("policeRateNumerator/buttonPlus");
    // Leaving by back must store nothing. The press on the police rate is still remembered by the
    // screen, and the Return key below stores it as 0.1.
    back();
    EXPECT_EQ(DataController::customizableModePoliceRate(), 0.f);

    // The player rides Village by evening, and has just looked at a light they have not bought.
    DataController::unlockWeatherForLevel(LevelType::Village, WeatherType::Evening);
    DataController::setSelectedWeatherForLevel(LevelType::Village, WeatherType::Evening);
    // Differs from the stored Evening on purpose: the scene name checked below ends in evening, so
    // the race must use the stored light and not the one last looked at.
    appState().currentWeatherType = WeatherType::Night;
    press("BtnCustomRace");
    input().feedKey(Key::Return, true);
    input().feedKey(Key::Return, false);
    runFrames(3);
    EXPECT_FLOAT_EQ(DataController::customizableModePoliceRate(), 0.1f);
    EXPECT_EQ(DataController::selectedLaneType(), LaneType::Oneway);
    // The map is drawn at random, so it is read from the state and the scene name is compared with
    // it.
    const LevelType drawn = appState().currentLevelType();
    EXPECT_EQ(sceneName(), lowerCase(enumName(drawn)) + "_evening");
    // Checked again after more frames, in case something in the loaded scene sets the level anew.
    runFrames(3);
    // The stored lane type also stays one-way, although the race was set up with the two-way row
    // pressed.
    EXPECT_EQ(appState().currentLevelType(), drawn) << "the race runs on the map it drew";
    EXPECT_EQ(appState().currentGameType(), GameType::Police);
}

TEST_F(MapTest, WhatARunDrawsLeavesThePlayersMapAndLightAsTheyChoseThem) {
    // High enough that more maps than Village are open to be drawn.
    DataController::setLevel(30.f);
    DataController::selectedLevel.set(LevelType::Village);
    // One light for each level, in the order of the enum, so that a single comparison shows a
    // change on any map.
    const auto storedLights = [] {
        std::vector<WeatherType> lights;
        for (const LevelType level : enumValues<LevelType>()) {
            lights.push_back(DataController::getSelectedWeatherForLevel(level));
        }
        return lights;
    };
    const std::vector<WeatherType> chosen = storedLights();
    // A mission on a two-way road.
    MissionsManager::instance()->GetCurrentMission()->rules.rules = {{RuleType::WrongLaneTime, 8}};
    const struct {
        const char* screen;
        const char* start;
    } starts[] = {
        {"BtnCustomRace", "Return"},
        {"BtnFreeRide", "FreeRide/Desert"},
        {"BtnPolice", "Police/City"},
        {"BtnMissions", "buttonRace"},
    };
    for (const auto& [screen, start] : starts) {
        // Enough starts that a few draw another map and another light.
        for (int attempt = 0; attempt < 4; ++attempt) {
            // As the race's home button leaves it, with the clock going again after its first lesson.
            frameTime().scale = 1.f;
            enterMenu();
            press(screen);
            runSeconds(1.f);
            // Wrapped in std::string because two char pointers would be compared by address, not
            // by text.
            if (start == std::string("Return")) {
                input().feedKey(Key::Return, true);
                input().feedKey(Key::Return, false);
            } else {
                press(start);
            }
            runSeconds(3.f);
            ASSERT_NE(sceneName(), "mainmenu") << start;
            EXPECT_EQ(storedLights(), chosen) << start;
            EXPECT_EQ(DataController::selectedLaneType(), LaneType::Oneway) << start;
            // The mission's rule puts this run on a two-way road, while the player's stored choice
            // checked above stays one-way.
            if (screen == std::string("BtnMissions")) {
                EXPECT_EQ(appState().currentLaneType, LaneType::Twoway);
            }
            // Free ride and police start on a map named by the press, so they may change the
            // selected level. It is put back below for the next attempt.
            if (screen != std::string("BtnFreeRide") && screen != std::string("BtnPolice")) {
                EXPECT_EQ(DataController::selectedLevel(), LevelType::Village) << start;
            }
            DataController::selectedLevel.set(LevelType::Village);
        }
    }
}

class MapPicturesTest : public MapTest {
protected:
    void SetUp() override {
        // Comes before the base set-up, so that everything built there already has graphics.
        useGraphics({1280, 720});
        MapTest::SetUp();
    }
};

TEST_F(MapPicturesTest, TheMenusLargePicturesArePaintedBeforeTheirScreensFirstShow) {
    enterMenu();
    Painter& painter = state<Painter>();
    // Each captured frame moves the preparation on, and the loop ends when no picture is waiting.
    while (painter.preparing()) {
        captureScreen();
    }
    // What is chosen only as a screen opens, such as the rival on a race's card, is painted then, and is
    // smaller than a crew leader's portrait on a map card, 264 units square.
    constexpr std::int64_t kPortrait = 264 * 264;
    for (const MenuState screen :
         {MenuState::MODESELECT, MenuState::GANGS_MENU, MenuState::FREERIDE_MENU, MenuState::POLICE_MODE_MENU,
          MenuState::MISSIONS_MENU, MenuState::ONLINE_RACES_MENU}) {
        menuNavigation()->switchTo(screen);
        std::int64_t most = 0;
        // Until what fades in has come.
        for (int frame = 0; frame < 30; ++frame) {
            runFrames();
            captureScreen();
            // Keeps the largest single frame, not the sum: many small paintings spread over frames
            // are allowed, one painting of portrait size (69696 pixels) is not.
            most = std::max(most, painter.paintedPixels());
        }
        EXPECT_LT(most, kPortrait) << enumName(screen);
    }
}

TEST_F(MapPicturesTest, TheOpenMapsBesideTheShownOneArePaintedBeforeASwitchShowsThem) {
    // Just enough for Desert's toggle to open it.
    DataController::setLevel(8.f);
    returnToRaces(0, 0);
    Painter& painter = state<Painter>();
    while (painter.preparing()) {
        captureScreen();
    }
    press("mapToggles/Desert");
    // Without the switch there would be little to paint, and the check below would pass without
    // testing anything.
    ASSERT_EQ(currentMap(), LevelType::Desert);
    // The first frame after the switch, where anything not prepared would have to be painted. The
    // limit is 40000 pixels, below the 57600 of a portrait.
    captureScreen();
    // A map is 2400 units long and its leader's portrait 240 units square; what a frame may still paint,
    // such as the icons of its races, is far smaller.
    EXPECT_LT(painter.paintedPixels(), 200 * 200);
}

}  // namespace
}  // namespace brakmoor
