// The game service: sign-in, achievements, leaderboards and saved games.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/graphics/Texture.h"

namespace brakmoor {

enum class SavedGameStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };
enum class SavedGameChoice { SavedGameSelected, UserClosedUI, Error };

struct SavedGameMetadata {
    /// Empty for the picker's entry that makes a new save.
    std::string fileName;
    std::string description;
    double playedSeconds = 0.0;
    /// Only an open save can be read or written.
    bool isOpen = false;
};

struct SavedGamePicker {
    std::string title;
    int mostSaves = 0;
    bool mayCreate = false;
    bool mayDelete = false;
};

struct LocalPlayer {
    std::string name;
    std::string imageUrl;
    TexturePtr image;
};

/// Answers come in a later frame, perhaps in another scene: capture Handles, not pointers.
class GameService {
public:
    using SaveAnswer = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;

    virtual ~GameService() = default;

    virtual void activate(bool withSavedGames) = 0;
    virtual void signIn(std::function<void(bool success)> answer) = 0;
    virtual void signOut() = 0;
    virtual bool isSignedIn() const = 0;
    virtual LocalPlayer localPlayer() const = 0;

    /// Both are ignored while signed out.
    virtual void reportProgress(const std::string& achievementId, double percent) = 0;
    virtual void reportScore(std::int64_t score, const std::string& leaderboardId) = 0;
    virtual void showAchievements() = 0;
    virtual void showLeaderboards() = 0;

    virtual void pickSavedGame(const SavedGamePicker& picker,
                               std::function<void(SavedGameChoice, const SavedGameMetadata&)> answer) = 0;
    /// Of conflicting versions, the one with the longest play time wins.
    virtual void openSavedGame(const std::string& fileName, SaveAnswer answer) = 0;
    /// Stores the bytes together with the metadata's description and play time.
    virtual void commitSavedGame(const SavedGameMetadata& metadata, const std::string& bytes,
                                 SaveAnswer answer) = 0;
    virtual void readSavedGame(const SavedGameMetadata& metadata,
                               std::function<void(SavedGameStatus, const std::string& bytes)> answer) = 0;
};

}  // namespace brakmoor
