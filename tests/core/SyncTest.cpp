/*
 * Plays a scripted web server to the game and checks what the game takes from the replies to its
 * sync and configuration requests. A test sets network->respond, starts a request through
 * SyncWithWeb, restart or an event, runs frames, and then reads syncedData, DataController and
 * prefs. What is in prefs outlives restart, which is how a cached value is told from a fresh one.
 * A respond that returns nothing leaves the request open, to be answered by hand later. The last
 * test needs no server: it watches a condition through NotifySystem.
 */
#include "core/catalogue/CarData.h"
#include "core/player/DataController.h"
#include "core/racing/RacingController.h"
#include "core/settings/SyncedData.h"
#include "core/util/NotifySystem.h"
#include "platform/data/Encoding.h"
#include "services/application/ApplicationController.h"
#include "support/GameTest.h"

namespace brakmoor {
namespace {

class SyncTest : public GameTest {
protected:
    void answerWith(const std::string& body) {
        // The lambda keeps its own copy of the body, because it is called for requests sent after
        // this method has returned.
        network->respond = [body](const HttpExchange&) { return HttpReply{200, body}; };
    }
    void syncAnsweredBy(const std::string& body, SyncType type = SyncType::ALL) {
        answerWith(body);
        ApplicationController::instance()->SyncWithWeb(type);
        runFrames(2);
    }
};

TEST_F(SyncTest, TheFormCarriesThePlayersState) {
    cars()[3].setPurchased(true);
    cars()[1].setPurchased(true);
    DataController::setPass("secret");
    const Form form = FormData(SyncType::USER);
    // MatchesRegex has to match the whole form, so ".*" stands wherever fields are passed over. A
    // list goes out as one "cars[]" field per bike, with its brackets escaped.
    EXPECT_THAT(
        form.encoded(),
        testing::MatchesRegex(
            "user_id=0&pass=secret&uuid=[0-9a-f]{32}&os=android&sync_type=USER&name=Rider%20[0-9]{4,5}&.*"
            "&tickets=1&cars%5B%5D=bajaj_pulsar_ns200&cars%5B%5D=corsina_300&.*&language=en&version=46&.*"));
    // The Rider name in the form is made up for sending; the stored name stays empty.
    EXPECT_EQ(DataController::playerName(), "");
}

TEST_F(SyncTest, SettingsMergeAnnounceChangesAndComeBackFromTheCache) {
    int offerChanges = 0;
    const Subscription watching = settingsEvents().offersChanged.subscribe([&] { ++offerChanges; });
    const std::string reply =
        R"({"userID":5,"pass":"p","settings":{"versionCode":9,"gameTypes":null,"freeOffers":[{"coins":7}]}})";
    // The same reply comes twice. The first changes the offers and is announced; the second brings
    // equal offers, so the count stays at 1.
    syncAnsweredBy(reply);
    syncAnsweredBy(reply);
    EXPECT_EQ(offerChanges, 1);
    EXPECT_EQ(DataController::user_id(), 5);

    // From here the server sends an empty body, so the offer of 7 coins can only come from the
    // stored settings.
    answerWith("");
    restart();
    EXPECT_EQ(syncedData().freeOffers.at(0).coins, 7);
    EXPECT_EQ(syncedData().gameTypes.size(), 16u) << "a null list keeps the current one";
    EXPECT_FALSE(syncedData().multiplayerEnabled) << "a flag is always replaced";

    // A cache with versionCode 0 is refused as a whole: its reward of 1 does not get in and 500
    // stands.
    prefs().set("settings", R"({"versionCode":0,"watchAndEarnReward":1})");
    restart();
    EXPECT_EQ(syncedData().watchAndEarnReward, 500);
    EXPECT_FALSE(prefs().find("settings")) << "an outdated cache is dropped";
}

TEST_F(SyncTest, AnUnfitReplyChangesNothing) {
    const std::string before = writeJson(syncedData());
    // The replies go wrong at different depths, from no JSON at all to lists nested 50,000 deep.
    // Three of them carry a valid userID of 5, and one a valid newVersion beside a bad game type,
    // so a reply taken up by halves would show.
    for (const std::string& reply : std::vector<std::string>{
             "", "<html>", "[]", R"({"userID":"x","settings":{}})", R"({"userID":5,"pass":7})",
             R"({"userID":5,"settings":{"newVersion":true,"gameTypes":[{"Level":99}]}})",
             R"({"userID":5,"settings":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}"}) {
        syncAnsweredBy(reply);
        EXPECT_EQ(writeJson(syncedData()), before);
        EXPECT_EQ(DataController::user_id(), 0);
    }
}

TEST_F(SyncTest, EachTypeTakesOnlyItsPartOfTheReply) {
    // The USER sync stores account 5 but neither applies nor caches the settings. The SETTINGS
    // sync then applies newVersion and leaves its userID of 6 aside, so the account is still 5.
    syncAnsweredBy(R"({"userID":5,"settings":{"newVersion":true}})", SyncType::USER);
    EXPECT_FALSE(syncedData().newVersion || prefs().find("settings"));
    syncAnsweredBy(R"({"userID":6,"settings":{"newVersion":true}})", SyncType::SETTINGS);
    EXPECT_TRUE(syncedData().newVersion);
    EXPECT_EQ(DataController::user_id(), 5);
}

TEST_F(SyncTest, ASecondSyncWaitsAndThenUsesTheIssuedAccount) {
    // Drops the requests made at start-up, so that the count below covers this test's own.
    network->exchanges.clear();
    network->respond = [](const HttpExchange&) { return std::nullopt; };
    // Both events ask for a sync. While the first request is unanswered, the second is held back.
    ApplicationController::instance()->referrerReceived("friend");
    ApplicationController::instance()->pushRegistrationComplete("token");
    runSeconds(2.f);
    ASSERT_EQ(network->sentTo("/cmd/sync").size(), 1u);
    network->sentTo("/cmd/sync")[0]->reply = {200, R"({"userID":5,"pass":"p"})"};
    runSeconds(0.6f);
    // The waiting request carries the account from the first reply, so its form has to be filled
    // in when it is sent, not when it was asked for.
    EXPECT_THAT(network->sentTo("/cmd/sync").at(1)->form->encoded(),
                testing::StartsWith("user_id=5&pass=p&"));
}

TEST_F(SyncTest, TheRaceConfigurationIsStoredOnlyWhenItDecodes) {
    // Unpacks to one byte more than the limit, though a run of spaces packs very small.
    const std::string bomb = encodeBase64(gzip(std::string(kLargestUnpackedSize + 1, ' ')));
    for (const std::string& file :
         {std::string(), std::string("***"), encodeBase64("plain"), bomb, encodeBase64(gzip("races"))}) {
        // Standing at the top of the loop, this judges the file of the round before. The good file
        // comes last and is checked after the loop.
        EXPECT_FALSE(prefs().find("RaceConfigsVer"));
        answerWith(R"({"params":{"ver":"4","config_file":")" + file + "\"}}");
        restart();
    }
    EXPECT_EQ(prefs().get("RaceConfigs", ""), "races");
    restart();
    // With version 4 stored, the next request names it.
    EXPECT_EQ(network->sentTo("config.php").back()->form->value("action"),
              R"({"method":"1","params":{"ver":"4","bundle_ver":"1.4.11"}})");
}

TEST_F(SyncTest, ARaceConfigurationThatArrivesLateLeavesTheChosenRaceAsItIs) {
    // Leaves the configuration request open, so that a race can be chosen before the reply comes.
    network->respond = [](const HttpExchange&) { return std::nullopt; };
    restart();
    RacingController& racing = *RacingController::instance();
    racing.setCurrentMap(0);
    racing.currentMap().currentRaceId = 8;
    racing.currentRacingType = RacingType::NormalRacing;
    const RaceData* chosen = racing.currentRace();
    ASSERT_EQ(chosen->raceMode, RaceMode::NoCrash);

    network->sentTo("config.php").back()->reply = {
        200, R"({"params":{"ver":"4","config_file":")" + encodeBase64(gzip("races")) + "\"}}"};
    runFrames(2);
    ASSERT_TRUE(prefs().find("RaceConfigsVer"));
    // Compares addresses: the chosen race must still be the same object after the new
    // configuration is stored.
    EXPECT_EQ(racing.currentRace(), chosen);
    EXPECT_EQ(racing.currentMap().lastRaceId, 0) << "the progress is read again";
}

using NotifySystemTest = GameTest;

TEST_F(NotifySystemTest, AWatcherHearsEachChangeOnce) {
    loadGameScene(R"(<NotifySystem checkInterval="0.1"/>)");
    bool condition = true;
    std::string heard;
    NotifySystem::Notify() = {[&] { return condition; }, [&] { heard += "+"; }, [&] { heard += "-"; }, false,
                              true};
    // At an interval of 0.1 the condition is checked about ten times in this second, yet a single
    // "+" is heard, since a callback follows a change and not a check.
    runSeconds(1.f);
    condition = false;
    runSeconds(1.f);
    EXPECT_EQ(heard, "+-");
}

}  // namespace
}  // namespace brakmoor
