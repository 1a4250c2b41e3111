/*
 * Signs the player in to the game service and moves progress to and from its saved games. The
 * service answers later, so each flow is a chain of callbacks. Picking a nameless entry saves: the
 * snapshot is captured, the save opened if need be, then committed. Picking a named one restores
 * after a confirmation: the save is opened, read and decoded, and then replaces the player's
 * state. savedGameClient, set at sign-in, gates both flows, and failures along the way end in a
 * popup from tellFailure.
 */
#include "services/games/PlayGamesController.h"

#include <fmt/core.h>

#include "core/player/GameSnapshotData.h"
#include "platform/system/Clock.h"
#include "platform/text/Localization.h"
#include "services/application/ApplicationController.h"
#include "services/application/Dialogs.h"

namespace brakmoor {
namespace {

constexpr int kMostSaves = 5;
constexpr double kCompletePercent = 100.0;
constexpr const char* kSceneAfterRestore = "scenario";

std::string newFileName() {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Counts in ticks of 100 nanoseconds, so one second is 10,000,000 of them. The random suffix
    // keeps two names from the same tick apart in most cases.
    const Ticks sinceYearOne = localNow() - local_days(year(1) / January / 1);
    return fmt::format("File-{}-{}", sinceYearOne.count(), rng().range(1000, 9999));
}

void tellFailure(std::string_view term, SavedGameStatus status, bool withButton = true) {
    Dialog dialog{translate("error"), translate(term, enumName(status))};
    if (withButton) dialog.buttons.push_back({translate("ok")});
    dialogs().popupRequested.raise(dialog);
}

}  // namespace

// Captures a Handle in place of a bare pointer and checks it when the answer arrives, as the
// object may be gone by then. Values is deduced from the method, so the callable takes the same
// parameters. The return type is deduced too, so this definition must stay above the methods that
// use it.
template <class... Values>
auto PlayGamesController::answering(void (PlayGamesController::*method)(Values...)) {
    return [self = Handle<PlayGamesController>(this), method](Values... values) {
        if (self) (self.get()->*method)(values...);
    };
}

void PlayGamesController::onEnable() {
    listen(dialogs().savedGamesRequested, &PlayGamesController::OpenSavedGamesPopup);
}

void PlayGamesController::start() {
    service<GameService>().activate(true);
    if (DataController::socialSilentLogin()) Login();
}

void PlayGamesController::Login() {
    service<GameService>().signIn(answering(&PlayGamesController::signInAnswered));
}

void PlayGamesController::signInAnswered(bool success) {
    // Remembers the outcome for the next start: after a failed sign-in, start no longer tries by
    // itself until a later Login succeeds.
    DataController::socialSilentLogin.set(success);
    if (!success) return;
    OnAuthenticated.raise();
    DownloadImage(service<GameService>().localPlayer().imageUrl);
    // From here on OpenSavedGamesPopup has a client to work with.
    savedGameClient = &service<GameService>();
    appState().isLoggedIn = true;
}

void PlayGamesController::LogOut() {
    service<GameService>().signOut();
    OnSignedOut.raise();
    appState().isLoggedIn = false;
}

void PlayGamesController::UnlockAchievement(const std::string& id) {
    service<GameService>().reportProgress(id, kCompletePercent);
}

void PlayGamesController::DownloadImage(const std::string& url) {
    if (url.empty()) return;
    // Passes itself as the owner of the load. An empty picture raises no event, so listeners can
    // rely on getting a real one.
    Utilities::loadImageWithCache(url, *this, [this](const TexturePtr& picture) {
        if (picture) OnProfileImageDownloaded.raise(picture);
    });
}

void PlayGamesController::OpenSavedGamesPopup() {
    if (!savedGameClient) return;
    savedGameClient->pickSavedGame({translate("selectsavedgame"), kMostSaves, true, true},
                                   answering(&PlayGamesController::OnSavedGameSelected));
}

void PlayGamesController::OnSavedGameSelected(SavedGameChoice choice, const SavedGameMetadata& metadata) {
    if (choice != SavedGameChoice::SavedGameSelected) return;
    // An empty file name stands for a new save, which overwrites nothing and needs no
    // confirmation. A named entry is an existing save and leads to a restore.
    if (metadata.fileName.empty()) return saveProgress(metadata);
    const DialogButton cancel{translate("cancel"), PopupButtonColor::GRAY};
    // std::bind stores a copy of the metadata, which the button needs because the reference is no
    // longer valid when the player confirms. The handle is checked at that point too.
    const DialogButton confirm{translate("reset"), PopupButtonColor::YELLOW,
                               std::bind(answering(&PlayGamesController::restore), metadata)};
    dialogs().popupRequested.raise(
        {translate("warning"), translate("everythingwillbedeleted"), {cancel, confirm}});
}

GameSnapshotData PlayGamesController::CreateNewSnapshot() {
    return GameSnapshotData::capture();
}

void PlayGamesController::saveProgress(const SavedGameMetadata& metadata) {
    const GameSnapshotData snapshot = CreateNewSnapshot();
    const std::optional<std::string> data = snapshot.toCloud();
    // No data means that the snapshot could not be turned into its cloud form. Stopping here
    // leaves the saved games untouched.
    if (!data) return tellFailure("couldnotsave", SavedGameStatus::InternalError);
    // The level is written with up to seven significant digits and no trailing zeros: 12.5 stays
    // 12.5, and 12.0 becomes 12.
    const std::string description =
        fmt::format("Player:{}, Level:{:.7g}, {} Coin, {}Ticket", snapshot.PlayerName, snapshot.Level,
                    snapshot.Coins, snapshot.Tickets);
    SaveGame(newFileName(), description, metadata, *data);
}

void PlayGamesController::SaveGame(const std::string& fileName, const std::string& description,
                                   const SavedGameMetadata& metadata, const std::string& data) {
    // Taken now and not in commit, so that the saved time matches the snapshot and not the moment
    // the service answers.
    const double played = ApplicationController::instance()->totalPlayTime();
    // Needs nothing of this object, so a save still completes when the player leaves the menu at once.
    const auto commit = [client = savedGameClient, description, played, data](SavedGameStatus status,
                                                                              SavedGameMetadata opened) {
        if (status != SavedGameStatus::Success) return tellFailure("couldnotsave", status);
        opened.description = description;
        opened.playedSeconds = played;
        client->commitSavedGame(opened, data, OnSavedGameWritten);
    };
    // Metadata that is already open is committed directly, and fileName goes unused. Otherwise the
    // service opens the file and calls commit with its own status and metadata.
    metadata.isOpen ? commit(SavedGameStatus::Success, metadata)
                    : savedGameClient->openSavedGame(fileName, commit);
}

// Static, so that commit can name it as the answer without holding on to this object.
void PlayGamesController::OnSavedGameWritten(SavedGameStatus status, const SavedGameMetadata&) {
    if (status != SavedGameStatus::Success) return tellFailure("couldnotsave", status);
    dialogs().popupRequested.raise(
        {translate("success"), translate("successfullysaved"), {{translate("ok")}}});
}

void PlayGamesController::restore(const SavedGameMetadata& metadata) {
    if (metadata.isOpen) return LoadGame(metadata);
    savedGameClient->openSavedGame(metadata.fileName, answering(&PlayGamesController::openedForRestoring));
}

void PlayGamesController::openedForRestoring(SavedGameStatus status, const SavedGameMetadata& metadata) {
    status == SavedGameStatus::Success ? LoadGame(metadata) : tellFailure("couldnotload", status);
}

void PlayGamesController::LoadGame(const SavedGameMetadata& metadata) {
    // Kept aside because the answer to the read brings the data but not the metadata.
    restoredPlaySeconds_ = metadata.playedSeconds;
    savedGameClient->readSavedGame(metadata, answering(&PlayGamesController::OnSavedGameDataRead));
}

void PlayGamesController::OnSavedGameDataRead(SavedGameStatus status, const std::string& data) {
    if (status != SavedGameStatus::Success) return tellFailure("couldnotload", status, false);
    const std::optional<GameSnapshotData> snapshot = GameSnapshotData::fromCloud(data);
    // Decoded in full before anything is replaced, so an unreadable save leaves the player's
    // current progress as it is.
    if (!snapshot) return tellFailure("couldnotload", SavedGameStatus::BadInputError, false);
    DataController::LoadGame(*snapshot);
    // Follows LoadGame so that the saved play time has the last word, and also restarts the
    // session's count from now.
    ApplicationController::instance()->SetTotalPlayedSeconds(static_cast<float>(restoredPlaySeconds_));
    // Comes last, as it replaces the scene that this object belongs to.
    loadScene(kSceneAfterRestore);
}

}  // namespace brakmoor
