// Whole online races, with the local server over real HTTP or with a server that misbehaves.
#include <fmt/core.h>

#include "core/AppState.h"
#include "core/settings/Config.h"
#include "menus/online/RoomSearch.h"
#include "online/client/MultiplayerConnection.h"
#include "online/client/Season.h"
#include "online/race/OnlineRaceController.h"
#include "platform/net/CurlClient.h"
#include "platform/ui/graphics/Image.h"
#include "race/director/ControlState.h"
#include "race/director/GameController.h"
#include "race_ui/results/RaceResult.h"
#include "race_ui/standings/RaceEndScreen.h"
#include "standins/server/LocalServer.h"
#include "support/RaceFixture.h"
#include "widgets/overlays/LoadingController.h"
#include "widgets/overlays/PopupController.h"

namespace brakmoor {
namespace {

/// Where the vehicles stand along the whole road, by race time in frames.
using TrafficLog = std::map<int, std::vector<Vec2>>;

// Holds one local server for the length of a test, so that players who follow each other in the
// same test meet on the same server. Requests whose address ends in game go to it through a real
// HTTP client; others get an empty JSON object.
class OnlineRaceTest : public RaceFixture {
protected:
    void prepare() override {
        RaceFixture::prepare();
        DataController::shouldDisplayTutorialForControls.set(false);
        DataController::lastSelectedCarModel.set("hopper_250");
        onlineSession().SelectedRoomType = syncedData().gameTypes.front();
        // A known stake, so that tests can tell exactly how many coins a race takes.
        onlineSession().SelectedRoomType.Bet = kStake;
        network->respond = [this](const HttpExchange& exchange) -> std::optional<HttpReply> {
            // The ending covers both findgame and savegame. A test may replace this function; an
            // empty optional then stands for a server that does not answer.
            return exchange.url.ends_with("game") ? askServer(exchange) : HttpReply{200, "{}"};
        };
    }

    HttpReply askServer(const HttpExchange& request) const {
        CurlClient client;
        const auto exchange = std::make_shared<HttpExchange>(request);
        // Keeps the path from /cmd/ on and puts the local server's address in front of it. An
        // address without /cmd/ would make substr throw.
        exchange->url = server.address() + request.url.substr(request.url.find("/cmd/"));
        client.send(exchange);
        // Waits for the answer; the reply is dereferenced on the next line and must be there by
        // then.
        client.finishAll();
        return *exchange->reply;
    }

    /// Starts again as another player, on an empty data folder.
    void becomeUser(int id) {
        // The runtime goes first, so that it neither uses nor writes the old data while the folder
        // is emptied. The server keeps its own folder, so runs uploaded by an earlier player
        // remain. The user id is set last, because it belongs to the data of the new runtime.
        runtime.reset();
        std::filesystem::remove_all(dataDirectory.path());
        std::filesystem::create_directory(dataDirectory.path());
        restart();
        DataController::user_id.set(id);
    }

    RoomSearch& search(const std::string& more = "") {
        // The popup is part of the scene because failed searches are told by it. The returned
        // screen is already searching, and belongs to this scene: loading another one ends the
        // reference's use.
        loadGameScene(R"(<RoomSearch/><Include src="ui/shared/popup"/>)" + more);
        RoomSearch& screen = *findComponent<RoomSearch>();
        screen.FindRandomOpponent();
        return screen;
    }

    void startRace(const std::string& more = "") {
        search(more);
        // The controller is tested too, because there is none while the search and the loading go
        // on.
        runUntil([] { return runState().carController && runState().isInGame(); }, 15.f);
    }

    // Rides until the player has finished, and logs the traffic on the way. The recording happens
    // inside the condition given to runUntil, as that is evaluated while the race runs.
    TrafficLog rideToTheFinish(RidingStyle style, std::map<int, float>* opponentZ = nullptr) {
        TrafficLog log;
        Autopilot pilot(style);
        const auto finished = [&] {
            // Race time, not the count of frames run, is the key, so entries of two separate races
            // with the same key show the same moment.
            const int frame = roundToInt(runState().gameTime() / kStep);
            for (const Handle<AIController>& vehicle : traffic().activeAI()) {
                // The vehicle's z is counted from a point that moves on with the ride. Adding the
                // distance gives its place along the whole road: 30 ahead after 1000 ridden is
                // logged as 1030.
                log[frame].emplace_back(vehicle->x(), vehicle->z() + bike().totalDistance);
            }
            // Optional, since the first player's ride has no use for the opponent's track.
            if (opponentZ) (*opponentZ)[frame] = runState().opponentController->metresRidden();
            return runState().selfFinished;
        };
        runUntil(finished, 200.f, &pilot);
        runSeconds(1.f);
        return log;
    }

    static constexpr int kStake = 300;
    // Declared before the server, so that the folder exists when the server is built and is
    // removed after the server is gone.
    TemporaryFolder serverFolder;
    LocalServer server{serverFolder.path(), Assets(Assets::installedFolders())};
};

TEST_F(OnlineRaceTest, ASecondInstallRacesTheFirstOnesRunAndAsksForARematch) {
    becomeUser(1);
    startRace();
    // Held to 120 and without nitro, so that the second player, who has the same skill but no such
    // limits, wins.
    const TrafficLog firstTraffic = rideToTheFinish({.skill = 0.9f, .limit = 120.f, .nitro = false});
    const RunRecording firstRun = OnlineRaceController::instance()->recorder().recording();
    const bool firstSide = onlineSession().match.IsPlayer1;

    becomeUser(2);
    const int coins = DataController::coins();
    startRace();
    EXPECT_EQ(DataController::coins(), coins - kStake);
    ASSERT_EQ(onlineSession().match.Opponent.UserID, 1);
    // The two players must get opposite sides of the match.
    EXPECT_NE(onlineSession().match.IsPlayer1, firstSide);
    std::map<int, float> opponentZ;
    const TrafficLog secondTraffic = rideToTheFinish({.skill = 0.9f}, &opponentZ);

    int compared = 0;
    // The replay only begins to move once the first sample lies behind.
    for (const CarPositionData& sample : firstRun.positions | std::views::drop(1)) {
        const int frame = roundToInt(sample.Time / kStep);
        // A sample can be compared only at a moment that both rides logged.
        if (!secondTraffic.contains(frame) || !firstTraffic.contains(frame)) continue;
        EXPECT_NEAR(opponentZ.at(frame), sample.PosZ, 0.05f);
        // The vehicles around the opponent, for as long as the player is near enough to be shown them.
        for (std::size_t vehicle = 0; vehicle < firstTraffic.at(frame).size(); ++vehicle) {
            // Vehicles are paired by index, which relies on both rides listing them in the same
            // order.
            const Vec2 then = firstTraffic.at(frame)[vehicle];
            const Vec2 now = secondTraffic.at(frame)[vehicle];
            // With the sample at 500, a vehicle at 515 is compared and one at 525 is not. A gap
            // above 200 between the rides means that the vehicle has been moved to another stretch
            // of road in one of them, which is no difference in its path.
            if (std::abs(then.y - sample.PosZ) > 20.f || std::abs(now.y - then.y) > 200.f) continue;
            EXPECT_LT(glm::distance(then, now), 0.05f)
                << "vehicle " << vehicle << " at " << sample.Time << " s";
            ++compared;
        }
    }
    // The loop skips a lot, so this makes sure that it compared something at all.
    EXPECT_GT(compared, 20);

    EXPECT_TRUE(raceResult().isWin);
    EXPECT_EQ(seasonWins(LevelType::Village), 1);
    syncedData().rematchPercent = 0.f;
    RaceEndScreen::instance()->buttonContinueClicked();
    runSeconds(0.1f);
    // More than before the stake was paid, so the winnings cover it.
    EXPECT_GT(DataController::coins(), coins);
    controlEvents().restartPressed.raise();
    runFrames(2);
    // A rematch has to wait for the opponent's recorded ride to end, even though the player has
    // already won.
    EXPECT_TRUE(PopupController::isOpen()) << "the opponent is still riding";
    PopupController::hide();

    // The opponent's finish time stays at 0 until they arrive.
    runUntil([] { return OnlineRaceController::instance()->finishTimes().opponent > 0.f; }, 8.f);
    const int firstGame = onlineSession().match.GameID;
    // Noted anew, because the win has changed the balance since the first count.
    const int beforeRematch = DataController::coins();
    controlEvents().restartPressed.raise();
    runUntil([] { return runState().isInGame(); }, 10.f);
    EXPECT_NE(onlineSession().match.GameID, firstGame);
    EXPECT_EQ(onlineSession().match.Opponent.UserID, 1);
    EXPECT_EQ(DataController::coins(), beforeRematch - kStake);
}

TEST_F(OnlineRaceTest, NoCoinsGoWhenTheServerIsDownSlowOrTalksNonsense) {
    const int coins = DataController::coins();
    // In order: no connection, valid JSON that holds nothing, JSON cut off in the middle, and no
    // answer at all. The first three end the search with a popup; the last leaves it running
    // without one, even after six seconds. None may take the stake.
    const std::optional<HttpReply> replies[] = {HttpReply{0, "", "refused"}, HttpReply{200, "null"},
                                                HttpReply{200, "{\"Speed\": ["}, std::nullopt};
    for (const std::optional<HttpReply>& reply : replies) {
        network->respond = [&](const HttpExchange&) { return reply; };
        RoomSearch& screen = search();
        runSeconds(6.f);
        EXPECT_EQ(PopupController::isOpen(), reply.has_value());
        EXPECT_EQ(screen.isSearching(), !reply.has_value());
        EXPECT_EQ(DataController::coins(), coins);
    }
    // The function set in the loop refers to a local variable, so it is replaced before the test
    // ends and the variable is gone.
    network->respond = [](const HttpExchange&) { return HttpReply{200, "{}"}; };
}

TEST_F(OnlineRaceTest, ASearchNeedsTheStakeRunsOnceAndCostsNothingWhenCancelled) {
    const int coins = DataController::coins();
    RoomSearch& screen = search();
    // A second call during a running search must not send a second request, which the count at the
    // end confirms.
    screen.FindRandomOpponent();
    runSeconds(0.5f);
    screen.CancelFindRandomOpponent();
    // Long enough for a late match to arrive, which must not charge the player after the cancel.
    runSeconds(8.f);
    EXPECT_EQ(DataController::coins(), coins);

    // One coin more than the player has. The popup comes up and no request is sent, so the count
    // below is still the one of the first search.
    onlineSession().SelectedRoomType.Bet = coins + 1;
    screen.FindRandomOpponent();
    runFrames(2);
    EXPECT_TRUE(PopupController::isOpen());
    EXPECT_EQ(network->sentTo("/cmd/findgame").size(), 1u);
}

TEST_F(OnlineRaceTest, TheRaceClockRunsOnInTheBackgroundAndFourSecondsEndTheRace) {
    startRace();
    const float before = runState().gameTime();
    runtime->pause();
    // Two seconds away are added to the race clock and the race goes on. The second absence, of
    // four, is over the limit.
    runtime->resume(2.f);
    EXPECT_NEAR(runState().gameTime(), before + 2.f, 0.01f);
    EXPECT_TRUE(runState().isInGame());

    runtime->pause();
    runtime->resume(4.f);
    runFrames(2);
    EXPECT_EQ(runState().gameStatus, GameStatus::GAMEOVER);
    EXPECT_TRUE(PopupController::isOpen());
    GameController::instance()->homeButtonClicked();
    // A race ended by absence uploads nothing, unlike one left by the home button while it is
    // running.
    EXPECT_TRUE(network->sentTo("/cmd/savegame").empty());
}

TEST_F(OnlineRaceTest, LeavingMidRaceUploadsAnAbandonedGame) {
    startRace();
    GameController::instance()->homeButtonClicked();
    const auto uploads = network->sentTo("/cmd/savegame");
    // Stops here if there is no upload, because the lines below read the first one.
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0]->form->value("did_finish"), "0");
    // An abandoned ride is sent without its track, so that it cannot serve as somebody's opponent.
    EXPECT_EQ(uploads[0]->form->value("car_positions"), "");
}

TEST_F(OnlineRaceTest, TheCardsPhotographsWaitDeflatedForTheResultAndGoWithTheRace) {
    // Finds pictures by texture size alone, which works because the marks used below have sizes no
    // other picture is expected to have.
    const auto showing = [](Component& under, Size2 size) {
        std::vector<TexturePtr> found;
        for (const Image* image : under.object().getAllInChildren<Image>()) {
            if (image->texture() && image->texture()->size() == size) found.push_back(image->texture());
        }
        return found;
    };
    // The loading card is added because the two photographs are kept from it.
    startRace(R"(<Include src="ui/shared/loading" raceCard="true"/>)");
    DeflatedBitmap* kept[] = {&appState().playerCarPhoto, &state<OpponentCard>().carPicture};
    const Size2 marks[] = {Size2(3, 2), Size2(2, 3)};
    for (std::size_t index = 0; index < std::size(kept); ++index) {
        // The real photograph is replaced by a tiny one, 3 by 2 or 2 by 3. If the result screen
        // shows that size, it took the kept picture.
        EXPECT_EQ(kept[index]->size, Size2(600, 570));
        *kept[index] = DeflatedBitmap::of(Bitmap(marks[index]));
    }
    rideToTheFinish({.skill = 0.9f});
    // Weak pointers, so that the test itself does not keep the textures alive. The strong ones
    // live in the loop below and are gone after each pass.
    std::vector<std::weak_ptr<Texture>> shown;
    for (const Size2 mark : marks) {
        const std::vector<TexturePtr> photos = showing(*RaceEndScreen::instance(), mark);
        EXPECT_EQ(photos.size(), 1u) << "what the card kept, not one taken anew";
        shown.insert(shown.end(), photos.begin(), photos.end());
    }
    GameController::instance()->homeButtonClicked();
    runFrames(2);
    for (const std::weak_ptr<Texture>& photo : shown) {
        EXPECT_TRUE(photo.expired()) << "held after the race";
    }
}

TEST_F(OnlineRaceTest, ARewardIsPaidOnceAtItsThresholdAndOnlyOnAnOnlineMap) {
    constexpr RewardThresholds kThresholds{1, 2, 3};
    countSeasonWin(LevelType::City);
    countSeasonWin(LevelType::City2);
    // The win on City2 adds nothing to the count of City.
    EXPECT_EQ(DataController::multiplayerMapWonCounts[3](), 1);
    // The second reward needs two wins and there is one.
    EXPECT_FALSE(claimReward(LevelType::City, 1, kThresholds));
    // Refused even with thresholds of 0, so the map itself is the reason.
    EXPECT_FALSE(claimReward(LevelType::City2, 0, {0, 0, 0}));
    EXPECT_TRUE(claimReward(LevelType::City, 0, kThresholds));
    EXPECT_FALSE(claimReward(LevelType::City, 0, kThresholds));
}

TEST_F(OnlineRaceTest, EveryRoomShipsRunsAndTheyStillFitTheTraffic) {
    for (const MultiPlayerGameType& room : syncedData().gameTypes) {
        const Json runs = loadJson(fmt::format("server/runs/{}.json", room.RoomID));
        ASSERT_GE(runs.size(), 4u) << room.Name;
        for (const Json& run : runs) {
            const auto match = GameData::fromReply(run.dump());
            ASSERT_TRUE(match) << room.Name;
            // The target is in kilometres and the track in metres: a room of 2 needs a last
            // position beyond 2000. A shorter run would leave the opponent standing before the
            // finish.
            EXPECT_GT(match->MultiplayerData.positions.back().PosZ,
                      static_cast<float>(room.TargetDistance) * 1000.f);
        }
    }

    startRace();
    const CarController& opponent = *runState().opponentController;
    const auto ridesThroughAVehicle = [&](const Handle<AIController>& vehicle) {
        // Takes the opponent as a point and asks if it lies inside the vehicle's outline on the
        // road. Height is left out.
        const Vec3 apart = glm::abs(vehicle->object().position() - opponent.getPosition());
        return apart.x < vehicle->halfWidth && apart.z < vehicle->halfLength;
    };
    // Ends at the distance or after a minute of race time, so an opponent that stands still cannot
    // hang the test.
    while (opponent.getDistance() < 1.f && runState().gameTime() < 60.f) {
        // The player's bike tags along, out of harm's way, so that the opponent's traffic is the one shown.
        bike().carStatus = CarStatus::SMALL_HIT;
        // Set anew for each frame, as the opponent's z keeps changing.
        bike().object().setLocalPosition({5.5f, 0.f, opponent.getPosition().z});
        runFrames();
        ASSERT_TRUE(std::ranges::none_of(traffic().activeAI(), ridesThroughAVehicle))
            << "record the runs again with brakmoor-record";
    }
}

}  // namespace
}  // namespace brakmoor
