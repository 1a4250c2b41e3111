/*
 * Plays through the start of the game and its main menu: the story, the questions and greetings
 * that come up by themselves, the guide, and the back key's way out. Tests write the player's
 * progress into DataController first, since enterMenu decides from it what to show. They then
 * press widgets or feed pointer, key and text input, let time run, and look at which overlay,
 * popup or menu state is up. Entering the menu again within a test shows what comes back and what
 * is shown once.
 */
#include <csignal>

#include <sys/resource.h>

#include "core/settings/SyncedData.h"
#include "menus/director/HighlightController.h"
#include "menus/modes/ScrollSnap.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/ScrollView.h"
#include "support/MenuTest.h"
#include "widgets/navigation/MenuState.h"
#include "widgets/navigation/OpponentSearch.h"
#include "widgets/overlays/PopupController.h"
#include "widgets/trainer/TrainerController.h"

namespace brakmoor {
namespace {

using DirectorTest = MenuTest;

TEST_F(DirectorTest, TheStoryStartsOnceAndTheBackKeySkipsItsFirstPart) {
    loadScene("loader");
    runSeconds(2.f);
    ASSERT_EQ(sceneName(), "scenario");
    back();
    back();
    // The second back press changes nothing: what is left of the story runs by itself to the menu.
    runSeconds(6.f);
    EXPECT_EQ(sceneName(), "mainmenu");
    EXPECT_EQ(events("intro_started").size(), 1u);
    EXPECT_EQ(events("game_loaded").size(), 1u);

    // The story has been seen, so the loader now leads straight to the menu.
    loadScene("loader");
    runSeconds(1.5f);
    EXPECT_EQ(sceneName(), "mainmenu");
}

TEST_F(DirectorTest, ProgressThatCannotBeSavedWhereNoPopupIsIsToldInTheMenu) {
    loadScene("loader");
    runFrames(2);
    {
        // No file may grow, as on a full disk.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        // Only the soft limit drops, to one byte. The hard limit stays as it was, because a
        // process without privileges could not raise it again.
        const rlimit none{1, previous.rlim_max};
        // A write beyond the limit raises SIGXFSZ, which would end the process by default. With
        // the signal ignored, the write fails with an error that the game can notice.
        setrlimit(RLIMIT_FSIZE, &none);
        DataController::tickets.add(1);
        runFrames(2);
        // The limit is lifted before the old handler returns, so that no write can meet the limit
        // with the signal active.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    ASSERT_TRUE(prefs().savingFails());
    enterMenu();
    runFrames(2);
    ASSERT_TRUE(PopupController::isOpen());
    EXPECT_THAT(label("Popup/container/messageLabel"),
                testing::AllOf(testing::HasSubstr("cannot be saved"), testing::HasSubstr(prefs().folder())));
}

TEST_F(DirectorTest, ANewPlayersNameIsLimitedAndShownAsTyped) {
    DataController::playerName.set("");
    DataController::shouldDisplayTrainerForScenario.set(true);
    enterMenu();
    ASSERT_TRUE(Overlay::isShown(OverlayKind::Profile));
    // The typing replaces the name that the field offers.
    input().feedText("<color=#ff0000>Zoe");
    runFrames();
    back();
    // The name ends after 16 characters: the tag takes 15, and "Z" is the last to fit. The labels
    // must show the tag as text and not colour the name by it.
    EXPECT_EQ(DataController::playerName(), "<color=#ff0000>Z");
    EXPECT_EQ(label("usernameLabel"), "<color=#ff0000>Z");
    runSeconds(2.f);
    EXPECT_THAT(label("Trainer/label"), testing::HasSubstr("<color=#ff0000>Z!"));
    EXPECT_EQ(events("landing_tutorial").size(), 1u);
}

TEST_F(DirectorTest, AnEmptiedNameTakesTheOneThatWasOffered) {
    DataController::playerName.set("");
    enterMenu();
    ASSERT_TRUE(Overlay::isShown(OverlayKind::Profile));
    const std::string offered = label("nameInput/label");
    ASSERT_TRUE(offered.starts_with("Rider ")) << offered;
    // One press of the key empties the field, so the offered name goes as a whole, as selected
    // text does.
    input().feedKey(Key::Backspace, true);
    runFrames();
    input().feedKey(Key::Backspace, false);
    runFrames();
    ASSERT_EQ(label("nameInput/label"), "");
    press("buttonOk");
    runFrames();
    EXPECT_EQ(DataController::playerName(), offered);
}

TEST_F(DirectorTest, TheBackKeyClosesOneThingAtATimeFromTheTop) {
    enterMenu();
    press("BtnRaces");
    // Opened in another order than they close in: Settings goes first, then CustomRace, then
    // DailyRaces. What lies on top decides, not what was opened last.
    for (const OverlayKind kind : {OverlayKind::DailyRaces, OverlayKind::Settings, OverlayKind::CustomRace}) {
        Overlay::open(kind);
    }
    PopupController::tell("warning", "text");
    opponentSearch().isSearching = true;
    // No real search is running, so the test ends it itself when the back key asks for that.
    const Subscription cancel =
        opponentSearch().cancelRequested.subscribe([] { opponentSearch().isSearching = false; });
    runFrames();

    // Listed from the top down, in the order in which the back key must close them.
    const auto openThings = [] {
        return std::vector<bool>{opponentSearch().isSearching,
                                 PopupController::isOpen(),
                                 Overlay::isShown(OverlayKind::Settings),
                                 Overlay::isShown(OverlayKind::CustomRace),
                                 Overlay::isShown(OverlayKind::DailyRaces),
                                 menuStatus().menuState == MenuState::GANGS_MENU};
    };
    // Each round checks the state, presses back once and strikes out the next entry: after the
    // first press the list is false followed by five times true. The elements of vector<bool> are
    // reached through a reference object, so setting top changes expected itself.
    for (std::vector<bool> expected(6, true); std::vector<bool>::reference top : expected) {
        EXPECT_EQ(openThings(), expected);
        back();
        top = false;
    }
    EXPECT_TRUE(shown("roadCam"));
    // Nothing is left to close on the home screen, so the next press asks about leaving.
    back();
    EXPECT_TRUE(Overlay::isShown(OverlayKind::Exit));
}

TEST_F(DirectorTest, TheBackKeyAnswersAQuestionAsItsNoWouldAndGoesOnToTheExit) {
    // A new player has never seen the free coins, so leaving the store asks about them.
    DataController::lastFreeStoreVisitTime.set(0);
    enterMenu();
    // The label takes no clicks; the widget around it does.
    at("coinsLabel").parent()->get<Widget>()->click();
    runFrames(2);
    ASSERT_TRUE(Overlay::isShown(OverlayKind::Store));
    back();
    ASSERT_TRUE(PopupController::isOpen()) << "the question";
    back();
    EXPECT_FALSE(PopupController::isOpen());
    EXPECT_FALSE(Overlay::isShown(OverlayKind::Store)) << "the back key said No, and the store closed";
    // Turning the question down counts as having been told, so the time of the visit is stored.
    EXPECT_GT(DataController::lastFreeStoreVisitTime(), 0);
    back();
    EXPECT_TRUE(Overlay::isShown(OverlayKind::Exit));

    // A question of the start-up queue lets the next greeting come, as its No does. The highlight of the
    // quests comes with the question, and the daily bonus waits for it.
    DataController::launchCount.set(30);
    DataController::nextLoginBonusDate.set(localNow());
    enterMenu();
    runSeconds(0.5f);
    ASSERT_TRUE(PopupController::isOpen()) << "the review question";
    back();
    runSeconds(0.5f);
    EXPECT_TRUE(Overlay::isShown(OverlayKind::LoginBonus));
}

TEST_F(DirectorTest, FromEveryScreenTheBackKeyReachesTheExit) {
    // High enough for the modes below to open; at a low level a press would bring a message in
    // place of the menu.
    DataController::setLevel(30.f);
    DataController::lastFreeStoreVisitTime.set(0);
    for (const char* button : {"BtnRaces", "BtnMissions", "BtnPolice", "BtnFreeRide", "BtnOnlineRaces",
                               "BtnDailyRaces", "BtnCustomRace", "coinsLabel", "ticketsLabel"}) {
        enterMenu();
        // Some of the names belong to a label inside the button. Where the object has no widget of
        // its own, its parent is clicked.
        Object& pressed = at(button);
        (pressed.get<Widget>() ? pressed : *pressed.parent()).get<Widget>()->click();
        runSeconds(1.f);
        // Makes sure that the press opened something. Otherwise the way back would be tested from
        // the home screen.
        ASSERT_TRUE(menuStatus().menuState != MenuState::PLAYNOWSCREEN ||
                    Overlay::isShown(OverlayKind::Store) || Overlay::isShown(OverlayKind::DailyRaces) ||
                    Overlay::isShown(OverlayKind::CustomRace))
            << button;
        int presses = 0;
        // The loop may go to eight presses although four are allowed, so a way that is too long
        // ends and is reported with its count.
        for (; presses < 8 && !Overlay::isShown(OverlayKind::Exit); ++presses) {
            back();
            runSeconds(0.5f);
        }
        EXPECT_TRUE(Overlay::isShown(OverlayKind::Exit)) << button;
        EXPECT_LE(presses, 4) << button;
    }
}

TEST_F(DirectorTest, TheReviewQuestionComesOnCertainLaunchesAndOnceARun) {
    DataController::launchCount.set(4);
    enterMenu();
    EXPECT_FALSE(PopupController::isOpen());
    DataController::launchCount.set(5);
    enterMenu();
    EXPECT_TRUE(PopupController::isOpen());
    // The count of launches is still 5, but the question has been asked in this run.
    enterMenu();
    EXPECT_FALSE(PopupController::isOpen());
}

TEST_F(DirectorTest, ANewVersionIsAnnouncedAtMostOnceAnHour) {
    syncedData().newVersion = true;
    enterMenu();
    EXPECT_TRUE(PopupController::isOpen());
    // Hardly any time has passed since the first notice, so the second visit stays quiet though
    // newVersion is still set.
    enterMenu();
    EXPECT_FALSE(PopupController::isOpen());
}

TEST_F(DirectorTest, TheHighlightOnlyAnswersAPressOnItsTarget) {
    DataController::launchCount.set(16);
    enterMenu();
    runSeconds(1.f);
    ASSERT_TRUE(shown("Highlight/box"));
    const Vec2 target = at("questsIcon").get<RectTransform>()->screenPoint();
    // Taps 52 and then 48 pixels from the middle of the icon: the first misses and leaves the
    // highlight up, the second hits and closes it. The edge of the target lies between the two.
    tapAt(target + Vec2(0.f, 52.f));
    EXPECT_TRUE(Overlay::isShown(OverlayKind::Highlight));
    tapAt(target + Vec2(0.f, 48.f));
    EXPECT_FALSE(Overlay::isShown(OverlayKind::Highlight));
    // Once answered, the highlight does not return on the next visit.
    enterMenu();
    EXPECT_FALSE(Overlay::isShown(OverlayKind::Highlight));
}

TEST_F(DirectorTest, AModeOpensAtItsLevelAndTheGuideLeadsThere) {
    DataController::shouldDisplayTrainerForFreeMode.set(true);
    // Just under the level needed: 6.99 must not be rounded up to 7.
    DataController::setLevel(6.99f);
    enterMenu();
    const Vec2 button = at("BtnFreeRide").get<RectTransform>()->screenPoint();
    tapAt(button);
    EXPECT_THAT(label("messageLabel"), testing::HasSubstr("level 7"));

    DataController::setLevel(7.f);
    enterMenu();
    // The guide may need several taps before she lets the button through, so up to six are tried.
    // Leaving the home screen ends the loop.
    for (int tap = 0; tap < 6 && menuStatus().menuState == MenuState::PLAYNOWSCREEN; ++tap) {
        ASSERT_TRUE(TrainerController::isOpen());
        runSeconds(1.5f);
        // The hole follows its button when the window changes.
        screen().size.x = tap % 2 ? 960 : 1680;
        runFrames(2);
        // The button's place is asked for again on each round, as the change of width has moved
        // it.
        tapAt(at("BtnFreeRide").get<RectTransform>()->screenPoint());
    }
    EXPECT_EQ(menuStatus().menuState, MenuState::FREERIDE_MENU);
}

TEST_F(DirectorTest, TheGuidesTapOnARoomCardChoosesItAndLeadsOnToTheSearch) {
    DataController::shouldDisplayTrainerForOnlineMode.set(true);
    DataController::setLevel(12.f);
    enterMenu();
    // She first points at the home screen's button for online races, after her line.
    for (runSeconds(3.f); !shown("Trainer/container/spot/eventButton"); runSeconds(3.f)) {
        // Passes over something the guide says. Each round waits three seconds for the button to
        // appear in her spotlight.
        back();
    }
    // Presses the button that the guide shows in her spotlight, which must lead where the menu's
    // own button leads.
    press("Trainer/container/spot/eventButton");
    ASSERT_EQ(menuStatus().menuState, MenuState::ONLINE_RACES_MENU);
    runSeconds(2.5f);
    ASSERT_TRUE(shown("Trainer/container/spot/eventButton"));
    EXPECT_FALSE(shown("Trainer/hint/hintTouch")) << "a card is pressed, not read";
    press("Trainer/container/spot/eventButton");
    runSeconds(2.5f);
    EXPECT_TRUE(TrainerController::isOpen());
    // After the card is chosen, the guide stays open and speaks of the search for a rival.
    EXPECT_THAT(label("Trainer/hint/hintLabel"), testing::HasSubstr("rival"));
}

TEST_F(DirectorTest, AStoredBikeThatTheCatalogueLacksBecomesItsFirst) {
    // A name that reads like a path out of the folder must be replaced before it is used to find a
    // bike.
    DataController::lastSelectedCarModel.set("../nonesuch");
    enterMenu();
    EXPECT_EQ(appState().playerCar, "honda_pcx_125");
}

TEST_F(DirectorTest, TheCrewsTurnByOnePageOnAFlingAndStopAtTheEnd) {
    // The chosen level decides the page at which the crews open: here page 1, with one page before
    // it.
    DataController::selectedLevel.set(LevelType::Desert);
    enterMenu();
    press("BtnRaces");
    const ScrollSnap& snap = *at("Gangs").getInChildren<ScrollSnap>();
    const auto fling = [&](float pixels) {
        // Five events make up the drag. For -80 the pointer goes down at 640, moves through 620,
        // 600 and 580, and is let go at 560.
        for (int step = 0; step <= 4; ++step) {
            const PointerPhase phase = step == 0   ? PointerPhase::Down
                                       : step == 4 ? PointerPhase::Up
                                                   : PointerPhase::Move;
            input().feedPointer({kMousePointer, phase, {640.f + step * pixels / 4, 360.f}});
            runFrames();
        }
        // Gives the page time to come to rest in the middle before it is read.
        runSeconds(1.5f);
        return snap.currentElement();
    };
    EXPECT_EQ(fling(-80.f), 2);
    EXPECT_NEAR(at("Gangs/Winter").get<RectTransform>()->screenPoint().x, 640.f, 3.f);
    EXPECT_EQ(fling(80.f), 1);
    EXPECT_EQ(fling(80.f), 0);
    // Page 0 is the first, so a further fling in the same direction stays there.
    EXPECT_EQ(fling(80.f), 0);
}

}  // namespace
}  // namespace brakmoor
