// A stand-in for the game service: one profile on this computer, with its records in games.db.
#pragma once

#include <map>

#include "platform/services/GameService.h"
#include "standins/games/GameServiceStore.h"

namespace brakmoor {

struct GameServiceSetup {
    /// The ids, by the names of their objects in the service's layouts.
    std::map<std::string, std::string> achievements;
    std::map<std::string, std::string> leaderboards;
    /// The profile goes by the name that the player has in the game.
    std::function<std::string()> playerName;
};

/// Signing in fails only when its file cannot be used.
class LocalGameService final : public GameService {
public:
    explicit LocalGameService(GameServiceSetup setup) : setup_(std::move(setup)) {}

    void activate(bool withSavedGames) override { withSavedGames_ = withSavedGames; }
    void signIn(std::function<void(bool)> answer) override;
    void signOut() override { store_.reset(); }
    bool isSignedIn() const override { return store_.has_value(); }
    LocalPlayer localPlayer() const override;

    void reportProgress(const std::string& achievementId, double percent) override;
    void reportScore(std::int64_t score, const std::string& leaderboardId) override;
    void showAchievements() override;
    void showLeaderboards() override;

    void pickSavedGame(const SavedGamePicker& picker,
                       std::function<void(SavedGameChoice, const SavedGameMetadata&)> answer) override;
    void openSavedGame(const std::string& fileName, SaveAnswer answer) override;
    void commitSavedGame(const SavedGameMetadata& metadata, const std::string& bytes,
                         SaveAnswer answer) override;
    void readSavedGame(const SavedGameMetadata& metadata,
                       std::function<void(SavedGameStatus, const std::string&)> answer) override;

private:
    /// Runs `work` on the store, and turns what may go wrong into a status.
    SavedGameStatus attempt(const std::function<void(GameServiceStore&)>& work);
    /// The same for a save, which must be open; `work` gets the id of the version that was opened.
    SavedGameStatus attemptOn(const SavedGameMetadata& save,
                              const std::function<void(GameServiceStore&, std::int64_t)>& work);

    GameServiceSetup setup_;
    std::optional<GameServiceStore> store_;
    TexturePtr picture_;
    bool withSavedGames_ = false;
    std::map<std::string, std::int64_t> openedVersions_;
};

}  // namespace brakmoor
