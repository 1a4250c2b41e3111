/*
 * Talks to the game server for online races. The two search routines post a form to the same
 * address and pass the reply to adopt, which puts a usable match into the shared session and tells
 * the caller whether there was one. SaveGame later reads that match to label the uploaded outcome.
 * The stake helpers read the room selected in the same session.
 */
#include "online/client/MultiplayerConnection.h"

#include "core/player/DataController.h"
#include "core/settings/Config.h"
#include "platform/base/Log.h"
#include "platform/data/Encoding.h"
#include "platform/data/Json.h"
#include "platform/net/Http.h"
#include "widgets/overlays/LoadingController.h"

namespace brakmoor {
namespace {

constexpr int kClientVersion = 46;
constexpr int kMultiplayerVersion = 3;

std::string playerBikeJson() {
    return writeJson(MultiPlayerCarData::of(getCarWithModel(DataController::lastSelectedCarModel())));
}

std::string findGameAddress() {
    return config().gameServer + "/cmd/findgame";
}

/// Makes the reply's match the session's, if it holds one.
bool adopt(const HttpReply& reply) {
    // The body is parsed only when the request succeeded; a failed request and an unusable body
    // both end as no match, and the session keeps its previous one.
    std::optional<GameData> match = reply.ok() ? GameData::fromReply(reply.body) : std::nullopt;
    if (!match) {
        logWarning("no opponent was found: {}", reply.ok() ? "the reply holds no usable match" : reply.error);
        return false;
    }
    const GameUserData& opponent = match->Opponent;
    // Has to be filled before the move below, because opponent refers into match.
    state<OpponentCard>() = {opponent.Name, opponent.Country, opponent.Level, opponent.CarData};
    onlineSession().match = std::move(*match);
    // A new match may be followed by a rematch again. After a failure the flag stays set, so
    // further rematch requests are refused.
    onlineSession().IsRematchRequested = false;
    return true;
}

// Takes the form by value, so that the routine owns it while the request runs, long after SaveGame
// has returned.
Routine upload(Form form) {
    const std::string address = config().gameServer + "/cmd/savegame";
    co_await postForm(address, form);
}

}  // namespace

const MultiPlayerGameType* offeredRoom(int index) {
    const std::vector<MultiPlayerGameType>& rooms = syncedData().gameTypes;
    // With three rooms, 0 to 2 are listed; -1 and 3 give null.
    const bool listed = index >= 0 && index < std::ssize(rooms);
    // A bet of zero is allowed, a negative one is not. The pointer leads into the settings' own
    // list, so it is good only while that list stays unchanged.
    return listed && rooms[index].TargetDistance > 0 && rooms[index].Bet >= 0 ? &rooms[index] : nullptr;
}

int stake() {
    return onlineSession().SelectedRoomType.Bet;
}

void takeStake() {
    DataController::removeCoins(stake(), CoinTransactionType::MULTIPLAYERBET);
}

Routine MultiplayerConnection::FindRandomOpponent(ResultHandler result) {
    const int room = onlineSession().SelectedRoomType.RoomID;
    Form form;
    form.add("user_id", DataController::user_id());
    form.add("user_level", DataController::playerLevel());
    form.add("room_id", room);
    form.add("car_data", playerBikeJson());
    form.add("multiplayer_version", kMultiplayerVersion);
    const std::string address = findGameAddress();
    const HttpReply reply = co_await postForm(address, form);
    // Added on top of the request's own time, and longer for higher room ids: room 2 waits about 3
    // to 5 seconds. The match is adopted only afterwards, so a search stopped during the wait
    // leaves the session untouched.
    co_await seconds(rng().range(1.f, 3.f) + static_cast<float>(room));
    result(adopt(reply));
}

Routine MultiplayerConnection::RematchOpponent(ResultHandler rematchResult) {
    // Sets the flag and tests its old value in one step, so a second request fails at once,
    // without a wait or a post.
    if (std::exchange(onlineSession().IsRematchRequested, true)) {
        rematchResult(false);
        co_return;
    }
    co_await seconds(rng().range(2.f, 5.f));

    const GameData& match = onlineSession().match;
    Form form;
    form.add("user_id", DataController::user_id());
    form.add("game_id", match.GameID);
    form.add("room_id", match.RoomID);
    form.add("car_data", playerBikeJson());
    form.add("opponent_id", match.Opponent.UserID);
    form.add("opponent_car", writeJson(match.Opponent.CarData));
    form.add("type", "rematch");
    form.add("multiplayer_version", kMultiplayerVersion);
    const std::string address = findGameAddress();
    const HttpReply reply = co_await postForm(address, form);
    rematchResult(adopt(reply));
}

void MultiplayerConnection::SaveGame(const RunRecording* run, bool didWin, bool didFinish) {
    const GameData& match = onlineSession().match;
    Form form;
    form.add("user_id", DataController::user_id());
    form.add("user_level", DataController::playerLevel());
    form.add("version", kClientVersion);
    form.add("multiplayer_version", kMultiplayerVersion);
    form.add("game_id", match.GameID);
    form.add("room_id", match.RoomID);
    form.add("seed", match.Seed);
    // Seven significant digits: 27.77777778 is sent as 27.77778.
    form.add("speed", fmt::format("{:.7g}", match.Speed));
    form.add("is_P1", match.IsPlayer1 ? "1" : "0");
    form.add("did_win", didWin ? "1" : "0");
    form.add("did_finish", didFinish ? "1" : "0");
    form.add("car_data", playerBikeJson());
    if (run) {
        // The recording is encoded here, before the upload starts, so the caller's run need not
        // outlive this call.
        form.add("car_positions", encodeBase64(run->positionBlock()));
        form.add("ingame_data", encodeBase64(run->eventBlock()));
    }
    // Started on the lasting instance and not on the caller, whose scene may be left before the
    // upload ends.
    instance()->startRoutine(upload(std::move(form)));
}

}  // namespace brakmoor
