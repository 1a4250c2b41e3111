// The game's client of the game service: signing in, and saving progress to it and restoring from it.
#pragma once

#include "platform/scene/Scene.h"
#include "platform/services/GameService.h"

namespace brakmoor {

struct GameSnapshotData;

/// Belongs to the menu scene, and signs in anew each time that loads.
class PlayGamesController : public Component, public Singleton<PlayGamesController> {
public:
    void Login();
    /// The next start still signs in silently.
    void LogOut();
    void ShowLeaderboard() { service<GameService>().showLeaderboards(); }
    void ShowAchievements() { service<GameService>().showAchievements(); }
    void UnlockAchievement(const std::string& id);
    void DownloadImage(const std::string& url);

    /// Does nothing until this object has signed in.
    void OpenSavedGamesPopup();
    void OnSavedGameSelected(SavedGameChoice choice, const SavedGameMetadata& metadata);
    static GameSnapshotData CreateNewSnapshot();
    void SaveGame(const std::string& fileName, const std::string& description,
                  const SavedGameMetadata& metadata, const std::string& data);
    void LoadGame(const SavedGameMetadata& metadata);
    void OnSavedGameDataRead(SavedGameStatus status, const std::string& data);
    static void OnSavedGameWritten(SavedGameStatus status, const SavedGameMetadata& metadata);

    Event<> OnAuthenticated;
    Event<> OnSignedOut;
    Event<const TexturePtr&> OnProfileImageDownloaded;

protected:
    void onEnable() override;
    void start() override;

private:
    /// Wraps a method as an answer that is dropped if the scene has changed meanwhile.
    template <class... Values>
    auto answering(void (PlayGamesController::*method)(Values...));
    void signInAnswered(bool success);
    void saveProgress(const SavedGameMetadata& metadata);
    void restore(const SavedGameMetadata& metadata);
    void openedForRestoring(SavedGameStatus status, const SavedGameMetadata& metadata);

    GameService* savedGameClient = nullptr;
    /// Of the save being read; it is taken over only once the restore has succeeded.
    double restoredPlaySeconds_ = 0.0;
};

}  // namespace brakmoor
