/*
 * Keeps achievements, scores and saved games in three tables of one database, created on
 * construction if the file lacks them. Scores are cut to the best few of a board on each
 * insertion. Saves are rows of versions that share a name: commit swaps one version for another by
 * id, saves picks a winner per name, and resolve deletes the losers.
 */
#include "standins/games/GameServiceStore.h"

#include <algorithm>

#include "platform/data/Encoding.h"

namespace brakmoor {

GameServiceStore::GameServiceStore(const std::string& file) : database_(openOrBeginAnew(file)) {
    database_.run("CREATE TABLE IF NOT EXISTS achievements(id TEXT PRIMARY KEY) STRICT");
    database_.run(
        "CREATE TABLE IF NOT EXISTS scores(board TEXT, score INTEGER NOT NULL, name TEXT, date TEXT) STRICT");
    database_.run(
        "CREATE TABLE IF NOT EXISTS saves(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, description TEXT, "
        "played REAL NOT NULL, saved_at TEXT, base64 TEXT) STRICT");
}

void GameServiceStore::unlock(const std::string& achievementId) {
    // The id is the primary key, so unlocking an achievement again changes nothing.
    database_.run("INSERT OR IGNORE INTO achievements VALUES(?)", {achievementId});
}

bool GameServiceStore::isUnlocked(const std::string& achievementId) {
    return !database_.run("SELECT 1 FROM achievements WHERE id = ?", {achievementId}).empty();
}

void GameServiceStore::addScore(const std::string& leaderboardId, const ScoreEntry& entry) {
    database_.transaction([&] {
        database_.run("INSERT INTO scores VALUES(?, ?, ?, ?)",
                      {leaderboardId, entry.score, entry.playerName, entry.date});
        // OFFSET skips the best five of this board, and LIMIT -1 takes all the rest for deletion.
        // On equal scores the lower rowid ranks first, so a sixth score that only ties the fifth
        // is the one removed.
        database_.run(
            "DELETE FROM scores WHERE rowid IN "
            "(SELECT rowid FROM scores WHERE board = ? ORDER BY score DESC, rowid LIMIT -1 OFFSET ?)",
            {leaderboardId, kScoresKept});
    });
}

std::vector<ScoreEntry> GameServiceStore::scores(const std::string& leaderboardId) {
    std::vector<ScoreEntry> entries;
    for (const Database::Row& row : database_.run(
             "SELECT score, name, date FROM scores WHERE board = ? ORDER BY score DESC, rowid LIMIT ?",
             {leaderboardId, kScoresKept})) {
        entries.push_back(
            {std::get<std::int64_t>(row[0]), std::get<std::string>(row[1]), std::get<std::string>(row[2])});
    }
    return entries;
}

std::vector<SaveVersion> GameServiceStore::saves() {
    std::vector<SaveVersion> versions;
    // Beside MAX, SQLite takes the other columns from the row that holds it.
    for (const Database::Row& row : database_.run("SELECT id, name, description, MAX(played), saved_at FROM "
                                                  "saves GROUP BY name ORDER BY id DESC")) {
        versions.push_back({std::get<std::int64_t>(row[0]), std::get<std::string>(row[1]),
                            std::get<std::string>(row[2]), std::get<double>(row[3]),
                            std::get<std::string>(row[4])});
    }
    return versions;
}

SaveVersion GameServiceStore::resolve(const std::string& fileName) {
    const std::vector<SaveVersion> winners = saves();
    const auto winner = std::ranges::find(winners, fileName, &SaveVersion::fileName);
    // The id stays 0, which no row has, as SQLite numbers them from 1; a commit with it deletes
    // nothing and only inserts.
    if (winner == winners.end()) return {.fileName = fileName};
    database_.run("DELETE FROM saves WHERE name = ? AND id != ?", {fileName, winner->id});
    return *winner;
}

void GameServiceStore::commit(const SaveVersion& save, const std::string& bytes) {
    database_.transaction([&] {
        // AUTOINCREMENT never hands out an id twice, so an outdated id cannot remove a newer
        // version. If version 4 is replaced by 5 and then 4 is committed again, nothing is deleted
        // and 6 joins 5 as a conflict.
        database_.run("DELETE FROM saves WHERE id = ?", {save.id});
        database_.run(
            "INSERT INTO saves VALUES(NULL, ?, ?, ?, ?, ?)",
            {save.fileName, save.description, save.playedSeconds, save.savedAt, encodeBase64(bytes)});
    });
}

std::string GameServiceStore::bytesOf(std::int64_t versionId) {
    const auto rows = database_.run("SELECT base64 FROM saves WHERE id = ?", {versionId});
    // Text that does not decode gives empty bytes too, just like a missing row.
    return rows.empty() ? "" : decodeBase64(std::get<std::string>(rows[0][0])).value_or("");
}

void GameServiceStore::erase(const std::string& fileName) {
    database_.run("DELETE FROM saves WHERE name = ?", {fileName});
}

}  // namespace brakmoor
