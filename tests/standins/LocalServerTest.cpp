// The whole game against the local server, over real HTTP.
#include "app/Game.h"
#include "core/player/DataController.h"
#include "core/settings/Config.h"
#include "core/settings/SyncedData.h"
#include "platform/base/Log.h"
#include "platform/graphics/Texture.h"
#include "platform/net/Http.h"
#include "services/analytics/QXAnalytics.h"
#include "standins/server/LocalServer.h"
#include "standins/server/ServerStore.h"
#include "support/EngineTest.h"

namespace brakmoor {
namespace {

// Holds a real server and a whole Game, each in an optional so that a test can end or restart one
// while the other's folder stays. The server runs from the start, while the game waits for
// startGame.
class LocalServerTest : public testing::Test {
protected:
    LocalServerTest() { startServer(); }

    void startServer() {
        // The address is taken from the new server, and a game reads it when it is made, so
        // startGame must follow a restart of the server.
        address = server.emplace(serverFolder.path(), Assets(Assets::installedFolders())).address();
    }
    void startGame() {
        // Called again, this is a restart on the same data folder. The half second lets the first
        // exchanges with the server take place.
        game.reset();
        game.emplace(Options{.dataFolder = gameFolder.path(), .server = address}, GameSetting());
        play(0.5f);
    }
    void play(float duration) {
        for (float played = 0.f; played < duration; played += 0.1f) {
            // Requests are finished before the frame, so the outcome hangs on game time and not on
            // how fast the network is.
            finishRequests();
            game->runtime().frame(0.1f);
        }
    }
    std::vector<std::string> receivedEvents() {
        // Reads the database file directly, apart from the running server.
        return ServerStore(serverFolder.path() / "server.db").events();
    }

    // The folders are declared before the server and the game, so they are destroyed after both
    // have let go of their files.
    TemporaryFolder serverFolder;
    TemporaryFolder gameFolder;
    std::optional<LocalServer> server;
    std::string address;
    std::optional<Game> game;
};

TEST_F(LocalServerTest, TheAccountSettingsAndEventsSurviveRestartsAndAnOutage) {
    startGame();
    const int id = DataController::user_id();
    const std::string password = DataController::pass();
    ASSERT_GT(id, 0);
    ASSERT_FALSE(password.empty());
    EXPECT_EQ(prefs().get("RaceConfigs", ""), assets().read("data/races.json"));

    // From here on the game has nothing but what it stored itself.
    server.reset();
    startGame();
    EXPECT_FALSE(syncedData().exitApps.empty()) << "only the server's settings have any";
    for (int number = 0; number < 100; ++number) {
        QXAnalytics::LogEvent("while_offline");
    }
    // Gives the game time to try sending and fail, which must not lose the events.
    play(5.f);

    startServer();
    startGame();
    play(5.f);
    EXPECT_EQ(DataController::user_id(), id);
    EXPECT_EQ(DataController::pass(), password);
    // Exactly 100 means that no event was lost in the outage or the restart, and none was
    // delivered twice.
    EXPECT_THAT(receivedEvents(), testing::Contains(testing::HasSubstr("while_offline")).Times(100));
    // Being offline is not logged as an error.
    EXPECT_EQ(engineLog().errorCount, 0);

    // Both are ended first, so that their files are closed and complete before they are read.
    game.reset();
    server.reset();
    // The server's log of events holds all that the game logged, so this covers the log too.
    for (const TemporaryFolder* folder : {&gameFolder, &serverFolder}) {
        for (const auto& file : std::filesystem::directory_iterator(folder->path())) {
            EXPECT_FALSE(contains(readFile(file).value(), password)) << file;
        }
    }
}

TEST_F(LocalServerTest, AWrongPasswordNeverOpensTheAccount) {
    startGame();
    const int id = DataController::user_id();
    // Pasted into a query, this text would make its condition true; as a plain value it is just a
    // wrong password.
    DataController::setPass("' OR 1=1 --");
    startGame();
    // The game gets a new account, with a higher id, in place of the old one.
    EXPECT_THAT(DataController::user_id(), testing::Gt(id));
}

TEST_F(LocalServerTest, EveryPictureInTheSettingsIsServedAndNothingElse) {
    startGame();
    // These two must fail: a picture that does not exist and a path that leads out of the
    // pictures.
    std::vector<std::string> addresses{"/pictures/none.png", "/pictures/../../config.json"};
    for (const ExitApp& app : syncedData().exitApps) {
        addresses.insert(addresses.end(), {app.image, app.icon});
    }
    for (const Promotion& promotion : syncedData().promotions) {
        addresses.push_back(promotion.imageURL);
    }
    std::vector<std::string> failed;
    for (const std::string& url : addresses) {
        Utilities::loadImageWithCache(url, *QXAnalytics::instance(),
                                      [&failed, url](const TexturePtr& picture) {
                                          // A null picture means that loading failed. The
                                          // callbacks run during play below, while the vector they
                                          // refer to still exists.
                                          if (!picture) failed.push_back(url);
                                      });
    }
    play(0.3f);
    EXPECT_THAT(failed, testing::ElementsAre(addresses[0], addresses[1]));
}

TEST_F(LocalServerTest, KeepsOnlyTheLatestEventsAndOutlivesADamagedFile) {
    // The fixture has started a server on this folder, so it is ended before its database is
    // overwritten.
    server.reset();
    ASSERT_TRUE(writeFile(serverFolder.path() / "server.db", "damaged"));
    std::vector<std::string> records(ServerStore::kEventsKept, "new");
    // One record more than is kept, with the odd one first, so dropping the oldest leaves nothing
    // but "new".
    records.insert(records.begin(), "old");
    // The store has to get past the unreadable file by itself before it can log.
    ServerStore(serverFolder.path() / "server.db").logEvents(records);
    EXPECT_THAT(receivedEvents(),
                testing::AllOf(testing::SizeIs(ServerStore::kEventsKept), testing::Each("new")));
}

}  // namespace
}  // namespace brakmoor
