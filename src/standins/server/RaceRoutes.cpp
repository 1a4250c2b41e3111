// The local server's side of online races: it keeps finished runs for each room, and pairs a rider with the
// run whose bike is most like theirs.
#include <fmt/core.h>

#include "platform/data/Encoding.h"
#include "platform/data/Json.h"
#include "standins/server/Routes.h"

namespace brakmoor {
namespace {

constexpr int kRunsKeptPerRoom = 50;
constexpr int kGamesKept = 1000;
constexpr std::size_t kLargestBlock = 1u << 20;
/// Points of rating that each earlier meeting counts as, so that opponents take turns.
constexpr int kRatingPerMeeting = 25;

/// A run as the server hands it out, but for the two ids of the game.
struct StoredRun {
    /// Below 0 for the runs that come with the game.
    std::int64_t id;
    Json match;
};

// A column of another type, such as NULL, gives 0, but a column that the row lacks throws.
std::int64_t numberIn(const Database::Row& row, std::size_t column = 0) {
    const auto* number = std::get_if<std::int64_t>(&row.at(column));
    return number ? *number : 0;
}

struct Bike {
    std::string CarModel;
    int CarPR = 0;

    void fields(auto& field) {
        field("CarModel", CarModel);
        field("CarPR", CarPR);
    }
};

// findGame hands out a run and opens a row in games; saveGame closes that row and stores the new
// run, which later searches in the room can find. The object holds just two references, so its
// copies work on the same database.
class Matchmaker {
public:
    Matchmaker(Database& database, const Assets& assets) : database_(database), assets_(assets) {
        // AUTOINCREMENT never gives the id of a deleted run to a new one, so meetings counted in
        // games cannot be put down to the wrong run.
        database_.run(
            "CREATE TABLE IF NOT EXISTS runs(id INTEGER PRIMARY KEY AUTOINCREMENT, room, match TEXT)");
        database_.run("CREATE TABLE IF NOT EXISTS games(id INTEGER PRIMARY KEY, user, room, run, open)");
    }

    std::optional<std::string> findGame(const Form& form) const {
        const auto bike = readJson<Bike>(form.value("car_data"));
        if (!bike) return std::nullopt;
        const int user = numberField(form, "user_id");
        const int room = numberField(form, "room_id");
        const bool rematch = form.value("type") == "rematch";

        std::optional<StoredRun> best;
        std::int64_t leastDifference = 0;
        for (StoredRun& run : runsOf(room)) {
            const Json& opponent = run.match.at("Opponent");
            const int opponentId = opponent.at("UserID");
            // Riders never meet their own runs. A rematch leaves only the runs of the opponent it
            // names.
            if (opponentId == user || (rematch && opponentId != numberField(form, "opponent_id"))) continue;
            // The room is part of the question because the runs that come with the game have the
            // same ids, -1 and down, in each room.
            const auto met = database_.run(
                "SELECT count(*) FROM games WHERE user = ? AND room = ? AND run = ?", {user, room, run.id});
            const std::int64_t rating = opponent.at("CarData").at("CarPR");
            // For a bike rated 300, a run rated 310 that was met once counts 10 + 25 = 35, and one
            // rated 330 that was never met counts 30 and is chosen.
            const std::int64_t difference =
                std::abs(rating - bike->CarPR) + kRatingPerMeeting * numberIn(met.at(0));
            // On a tie the earlier run stays, so by the order of runsOf a player's newest run goes
            // before older ones and before those that come with the game.
            if (best && difference >= leastDifference) continue;
            best = std::move(run);
            leastDifference = difference;
        }
        // A sensible request that finds nobody is answered with JSON null; an empty optional would
        // turn it into status 400.
        if (!best) return "null";

        const auto game =
            database_.run("INSERT INTO games(user, room, run, open) VALUES(?, ?, ?, 1) RETURNING id",
                          {user, room, best->id});
        // The two ids belong to this handout and not to the run, so they are added here and are
        // not in the stored text.
        best->match["GameID"] = numberIn(game.at(0));
        best->match["RoomID"] = room;
        // With a new id of 1005, games 1 to 5 go. Their meetings no longer count, and their runs
        // can no longer be saved.
        database_.run("DELETE FROM games WHERE id <= ?", {numberIn(game.at(0)) - kGamesKept});
        return jsonText(best->match);
    }

    std::optional<std::string> saveGame(const Form& form) const {
        const int user = numberField(form, "user_id");
        const int room = numberField(form, "room_id");
        // Each game is answered once, and only by the rider it was given to.
        const auto closed = database_.run(
            "UPDATE games SET open = 0 WHERE id = ? AND user = ? AND room = ? AND open RETURNING id",
            {numberField(form, "game_id"), user, room});
        // Nothing comes back for an unknown game, another rider or room, or a game already closed.
        // The row is closed before the upload is checked, so a refused upload uses up its game
        // too.
        if (closed.empty()) return std::nullopt;
        if (form.value("did_finish") != "1" || form.value("car_positions").empty()) return "{}";

        const std::optional<Json> match = matchFrom(form, user);
        if (!match) return std::nullopt;
        database_.run("INSERT INTO runs(room, match) VALUES(?, ?)", {room, jsonText(*match)});
        // SQLite takes OFFSET only after a LIMIT, and -1 means no limit. With 51 runs in the room,
        // the newest 50 are skipped and the oldest one is deleted.
        database_.run(
            "DELETE FROM runs WHERE id IN (SELECT id FROM runs WHERE room = ? ORDER BY id DESC LIMIT -1 "
            "OFFSET ?)",
            {room, kRunsKeptPerRoom});
        return "{}";
    }

private:
    /// The players' runs, newest first, and then those that come with the game.
    std::vector<StoredRun> runsOf(int room) const {
        std::vector<StoredRun> runs;
        for (const Database::Row& row :
             database_.run("SELECT id, match FROM runs WHERE room = ? ORDER BY id DESC", {room})) {
            runs.push_back({numberIn(row), Json::parse(std::get<std::string>(row.at(1)))});
        }
        const std::string shipped = fmt::format("server/runs/{}.json", room);
        // The ids follow the places in the file: -1, -2 and so on, apart from the table's positive
        // ones. The games table outlives a restart, so reordering the file would tie old meetings
        // to other runs.
        std::int64_t id = 0;
        for (Json& match : assets_.find(shipped) ? Json::parse(assets_.read(shipped)) : Json::array()) {
            runs.push_back({--id, std::move(match)});
        }
        return runs;
    }

    /// The uploaded run as a later rider will get it.
    std::optional<Json> matchFrom(const Form& form, int user) const {
        const std::string positions = form.value("car_positions");
        const std::string events = form.value("ingame_data");
        // The size is tested first, so a text above 1048576 characters is never decoded.
        const auto isBlock = [](const std::string& text) {
            return text.size() <= kLargestBlock && decodeBase64(text);
        };
        const std::string bikeText = form.value("car_data");
        const auto bike = bikeText.size() <= kLargestBlock ? readJson<Bike>(bikeText) : std::nullopt;
        float speed = 0.f;
        if (!bike || bike->CarModel.empty() || !isBlock(positions) || !isBlock(events) ||
            !parseValue(form.value("speed"), speed)) {
            return std::nullopt;
        }

        // The text is parsed again in full so that keys unknown to Bike survive. Writing CarPR
        // back ensures a number under that key, which findGame reads with at() and which would
        // throw if absent.
        Json bikeJson = Json::parse(bikeText);
        bikeJson["CarPR"] = bike->CarPR;
        // No row comes back for a rider without a name, so user 7 would appear as "Rider 7".
        const auto named = database_.run("SELECT name FROM users WHERE id = ? AND name <> ''", {user});
        const std::string name =
            named.empty() ? fmt::format("Rider {}", user) : std::get<std::string>(named[0].at(0));
        // IsPlayer1 is turned round: a run uploaded with is_P1 "1" is stored as false, so whoever
        // receives it gets the opposite side.
        return Json{{"IsPlayer1", form.value("is_P1") != "1"},
                    {"Opponent",
                     {{"UserID", user},
                      {"Name", name},
                      {"Level", numberField(form, "user_level")},
                      {"CarData", bikeJson}}},
                    {"MultiplayerData", {{"OpponentPositions", positions}, {"IngameData", events}}},
                    {"Seed", numberField(form, "seed")},
                    {"Speed", toJson(speed)}};
    }

    Database& database_;
    const Assets& assets_;
};

}  // namespace

void addRaceRoutes(const Routes& routes) {
    // The tables are created here, before a request can ask for them. bind_front copies the
    // matchmaker into both handlers, so this local may end with the function.
    const Matchmaker matchmaker(routes.store.database(), routes.assets);
    routes.post("/cmd/findgame", std::bind_front(&Matchmaker::findGame, matchmaker));
    routes.post("/cmd/savegame", std::bind_front(&Matchmaker::saveGame, matchmaker));
}

}  // namespace brakmoor
