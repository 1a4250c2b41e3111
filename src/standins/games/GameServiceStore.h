// The local game service's records: achievements, scores and saved games. A reset of the game leaves them.
#pragma once

#include "platform/storage/Database.h"

namespace brakmoor {

struct ScoreEntry {
    std::int64_t score = 0;
    std::string playerName;
    std::string date;
};

/// One state of a saved game. A name with several is in conflict.
struct SaveVersion {
    /// 0 for none.
    std::int64_t id = 0;
    std::string fileName;
    std::string description;
    double playedSeconds = 0.0;
    std::string savedAt;
};

/// Every failure throws StorageError.
class GameServiceStore {
public:
    static constexpr int kScoresKept = 5;

    /// A damaged file is set aside and a new one begun.
    explicit GameServiceStore(const std::string& file);

    void unlock(const std::string& achievementId);
    bool isUnlocked(const std::string& achievementId);

    void addScore(const std::string& leaderboardId, const ScoreEntry& entry);
    /// Best first.
    std::vector<ScoreEntry> scores(const std::string& leaderboardId);

    /// The winning version of each, latest first.
    std::vector<SaveVersion> saves();
    /// Keeps only the version with the longest play time, and returns it; an empty one for a new name.
    SaveVersion resolve(const std::string& fileName);
    /// Adds a version in place of the one with `save.id`.
    void commit(const SaveVersion& save, const std::string& bytes);
    /// Empty for a version that is gone.
    std::string bytesOf(std::int64_t versionId);
    void erase(const std::string& fileName);

private:
    Database database_;
};

}  // namespace brakmoor
