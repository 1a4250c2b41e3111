/*
 * Covers what the application controller does around the races: starting, counting play time,
 * acting on push payloads, stamping analytics events and scheduling reminders. The fixture has
 * already started the app once when a test begins, so first-launch values can be read at once,
 * while later launches are made with restart, which keeps the stored data. Effects are read from
 * the player's data, the dialogs asked for, the requests sent and the events logged.
 */
#include "core/catalogue/CarData.h"
#include "core/player/DataController.h"
#include "core/racing/RacingController.h"
#include "services/analytics/QXAnalytics.h"
#include "services/application/ApplicationController.h"
#include "services/application/Dialogs.h"
#include "standins/notifications/LocalNotificationService.h"
#include "support/GameTest.h"

namespace brakmoor {
namespace {

class ApplicationTest : public GameTest {
protected:
    static ApplicationController& app() { return *ApplicationController::instance(); }
};

TEST_F(ApplicationTest, StartsOncePerRunHoweverManyScenesLoad) {
    // The fixture has loaded one scene already, so this is the second within the same run.
    loadGameScene("");
    runFrames(3);
    EXPECT_EQ(DataController::launchCount(), 1);
    EXPECT_EQ(network->sentTo("/cmd/sync").size(), 1u);
    EXPECT_EQ(ApplicationController::GetFirstLaunchBuildVersionIntValue(), 1411);
    EXPECT_EQ(DataController::cameraMode(), CameraMode::HOOD);

    DataController::firstLaunchVersion.set("1.2");
    DataController::qualityLevel.set(0);
    restart();
    EXPECT_EQ(DataController::launchCount(), 2);
    // A stored first version must outlast later launches, although the running build has another.
    EXPECT_EQ(DataController::firstLaunchVersion(), "1.2");
    EXPECT_EQ(screen().frameRateCap, 30);
}

TEST_F(ApplicationTest, PlayTimeIsNeverCountedTwice) {
    runSeconds(10.f);
    // Pausing and resuming must not add the ten seconds to the total a second time, which would
    // give 20.
    runtime->pause();
    runtime->resume(0.f);
    EXPECT_NEAR(app().totalPlayTime(), 10.f, 0.1f);
    // Setting the total replaces the time counted so far, so the restart must find 100 + 2
    // seconds.
    app().SetTotalPlayedSeconds(100.f);
    runSeconds(2.f);
    restart();
    EXPECT_NEAR(app().totalPlayTime(), 102.f, 0.1f);
}

TEST_F(ApplicationTest, PushPayloadsPayWhatIsFitAndNothingElse) {
    // The numbers are gains over a new player, who has 1 ticket and 28000 coins.
    struct Case {
        const char* payload;
        int tickets, coins, bikes;
    };
    // A number may come as text, as in "30". A field of the wrong kind is skipped without losing
    // the others: the array of coins pays nothing, but its ticket is paid. 1e30 does not fit an
    // int and pays nothing either. The last duration is the largest 32-bit int, which would
    // overflow such an int if it were added to a date in 2024 in seconds.
    for (const Case& push :
         {Case{R"({"freeTicket":2,"freeCoin":"30"})", 2, 30, 0},
          Case{R"({"freeTicket":1,"freeCoin":[5],"freeCar":"hopper_250","freeDuration":60})", 1, 0, 0},
          Case{R"({"freeCoin":1e30})", 0, 0, 0}, Case{"[1]", 0, 0, 0}, Case{"{", 0, 0, 0},
          Case{R"({"freeCar":"hopper_250"})", 0, 0, 0},
          Case{R"({"freeCar":"unicycle","freeDuration":60})", 0, 0, 0},
          Case{R"({"freeCar":"hopper_250","freeDuration":2147483647})", 0, 0, 1}}) {
        // Without this the gains of one payload would be counted with the next.
        DataController::clearAll();
        app().pushNotificationReceived(push.payload);
        EXPECT_EQ(DataController::tickets() - 1, push.tickets) << push.payload;
        EXPECT_EQ(DataController::coins() - 28000, push.coins) << push.payload;
        EXPECT_EQ(DataController::getPurchasedCarCount(), push.bikes) << push.payload;
        // An unknown model must not leave a stored key behind.
        EXPECT_FALSE(prefs().find("carFree_unicycle"));
    }
}

TEST_F(ApplicationTest, APushTellsThePlayer) {
    std::string told;
    const Subscription popup =
        dialogs().popupRequested.subscribe([&](const Dialog& dialog) { dialog.buttons.at(1).action(); });
    const Subscription cases = dialogs().caseOpeningRequested.subscribe([&] { told += "case "; });
    const Subscription bike = dialogs().freeCarGranted.subscribe(
        [&](const std::string& model, int hours) { told += model + " " + std::to_string(hours); });
    app().pushNotificationReceived(R"({"freeTicket":1,"freeCar":"hopper_250","freeDuration":9000})");
    // The handlers write to one string, so this checks the order too. 9000 seconds are 2.5 hours,
    // told as 2.
    EXPECT_EQ(told, "case hopper_250 2");
}

TEST_F(ApplicationTest, EventsAreStampedWithTheRaceButScreensAreNot) {
    appState().setCurrentLevelType(LevelType::Village);
    RacingController::instance()->currentMap().currentRaceId = 9;
    RacingController::instance()->FillRaceInfo();
    QXAnalytics::LogEvent("test", {{"level_id", 7}, {"own", true}});
    // The event's own level_id of 7 gives way to 10, one above the race id of 9, while "own" is
    // kept. Comparing the dumped text also fixes the order of the fields.
    EXPECT_THAT(
        events("test").at(0).dump(),
        testing::EndsWith(R"("level_id":10,"own":true,"total_coins":28000,"player_level":1,"vip_level":0,)"
                          R"("map_name":"Village","game_type":"NormalRacing","game_mode":"Boss"})"));
    QXAnalytics::LogScreen("garage");
    EXPECT_FALSE(events("screen").at(0).contains("total_coins"));
}

TEST_F(ApplicationTest, RemindersReplaceEachOtherOnOneChannel) {
    auto& notifications = static_cast<LocalNotificationService&>(service<NotificationService>());
    notifications.opening = Notification{.intentData = "push2"};
    ApplicationController::setupLocalNotifications();
    ASSERT_EQ(notifications.scheduled.size(), 5u);
    // The clock starts on Wednesday, 6 March, so the fourth reminder falls on the Saturday.
    EXPECT_EQ(formatDate(notifications.scheduled[3].fireTime), "2024-03-09");

    clock->advance(86400);
    ApplicationController::setupLocalNotifications();
    // The second setup clears the first one's reminders; otherwise there would be nine.
    EXPECT_EQ(notifications.scheduled.size(), 4u) << "on a Thursday there is no extra one for Saturday";
    EXPECT_EQ(notifications.channels.size(), 1u);
    // The app was opened from one notification, so the second setup must not log the click again.
    EXPECT_EQ(events("push_notification_clicked").size(), 1u);
}

}  // namespace
}  // namespace brakmoor
