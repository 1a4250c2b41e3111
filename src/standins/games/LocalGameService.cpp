/*
 * Answers the game service's calls from a local store that exists only while the player is signed
 * in. Work on the records goes through attempt, which turns a missing store or a storage failure
 * into a status. A saved game has to be opened first: that settles its conflicts and notes the
 * version id, which reading and committing then look up by file name. Sign-in and the open, read
 * and commit calls reply through answerLater, while the achievement and leaderboard sheets are
 * filled at once.
 */
#include "standins/games/LocalGameService.h"

#include "platform/Process.h"
#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/services/Answers.h"
#include "platform/system/Clock.h"
#include "platform/text/Localization.h"
#include "platform/text/TextLayout.h"
#include "standins/games/SavePicker.h"

namespace brakmoor {
namespace {

constexpr const char* kPictureDrawing = "server/pictures/profile.svg";
/// Where the local server offers that drawing.
constexpr const char* kPictureAddress = "/pictures/profile.png";
constexpr double kCompletePercent = 100.0;
/// The distance board counts hundredths of a kilometre.
constexpr std::int64_t kUnitsPerKm = 100;

std::string scoreText(const std::string& board, std::int64_t score) {
    // Whole kilometres only, by integer division: 1299 on the distance board reads 12 km.
    if (board == "distance") return groupDigits(score / kUnitsPerKm) + " km";
    return groupDigits(score) + (board == "speed" ? " km/h" : "");
}

}  // namespace

// Only StorageError becomes a status; other exceptions pass on to the caller. Whatever the work
// had already assigned before a failure stays assigned, so callers start from values that are fit
// to return.
SavedGameStatus LocalGameService::attempt(const std::function<void(GameServiceStore&)>& work) {
    if (!store_) return SavedGameStatus::AuthenticationError;
    try {
        work(*store_);
        return SavedGameStatus::Success;
    } catch (const StorageError& error) {
        logWarning("The game service's records cannot be used: {}", error.what());
        return SavedGameStatus::InternalError;
    }
}

SavedGameStatus LocalGameService::attemptOn(
    const SavedGameMetadata& save, const std::function<void(GameServiceStore&, std::int64_t)>& work) {
    const auto opened = openedVersions_.find(save.fileName);
    // Both are needed: the caller's metadata must say it is open, and an earlier openSavedGame
    // must have noted a version for the name. This is tested before the store, so an unopened save
    // gives BadInputError even when signed out.
    if (!save.isOpen || opened == openedVersions_.end()) return SavedGameStatus::BadInputError;
    return attempt([&](GameServiceStore& store) { work(store, opened->second); });
}

void LocalGameService::signIn(std::function<void(bool)> answer) {
    answerLater([this, answer = std::move(answer)] {
        try {
            // An open store is kept, so signing in twice does not reopen the file. If opening
            // throws, store_ stays empty and the answer below is false.
            if (!store_) store_.emplace(dataFolder() + "/games.db");
        } catch (const StorageError& error) {
            logWarning("The game service's records cannot be opened: {}", error.what());
        }
        if (!picture_) picture_ = std::make_shared<Texture>(drawSvg(assets().read(kPictureDrawing)).value());
        answer(isSignedIn());
    });
}

LocalPlayer LocalGameService::localPlayer() const {
    if (!isSignedIn()) return {};
    const std::string name = setup_.playerName();
    return {name.empty() ? translate("service_profile") : name, kPictureAddress, picture_};
}

void LocalGameService::reportProgress(const std::string& achievementId, double percent) {
    // Partial progress is not recorded: 99.5 leaves no trace, and 100 or more unlocks.
    if (percent >= kCompletePercent) attempt([&](GameServiceStore& store) { store.unlock(achievementId); });
}

void LocalGameService::reportScore(std::int64_t score, const std::string& leaderboardId) {
    if (score <= 0) return;
    attempt([&](GameServiceStore& store) {
        // The name is copied into the row, so a later change of the player's name leaves old
        // scores under the old one.
        store.addScore(leaderboardId, {score, localPlayer().name, formatDate(localNow())});
    });
}

void LocalGameService::showAchievements() {
    attempt([&](GameServiceStore& store) {
        const ServiceSheet& sheet = ServiceSheet::open("achievements");
        int earned = 0;
        for (const auto& [name, id] : setup_.achievements) {
            const bool unlocked = store.isUnlocked(id);
            sheet.part(name + "/earned").setActive(unlocked);
            sheet.part(name + "/locked").setActive(!unlocked);
            // Earned achievements move to the front in the order of the map. With a, b and c, of
            // which b and c are earned, b goes to 0 and c to 1, which leaves a last; the final
            // count also serves the tally.
            if (unlocked) sheet.part(name).setSiblingIndex(earned++);
        }
        sheet.write("tally", fmt::format("{} / {}", earned, setup_.achievements.size()));
    });
}

void LocalGameService::showLeaderboards() {
    attempt([&](GameServiceStore& store) {
        const ServiceSheet& sheet = ServiceSheet::open("leaderboards");
        for (const auto& [board, id] : setup_.leaderboards) {
            int rank = 0;
            // Ranks count from 1, so the layout needs a rank1 to rank5 under each board. Only rows
            // with a score are touched; the others stay as the layout has them.
            for (const ScoreEntry& entry : store.scores(id)) {
                const std::string row = fmt::format("{}/rank{}/", board, ++rank);
                sheet.write(row + "value", scoreText(board, entry.score));
                // Apart, so that a long name ends in an ellipsis before the date rather than pushing it out.
                sheet.write(row + "byline/who", entry.playerName);
                sheet.write(row + "byline/when", "· " + entry.date);
                sheet.part(row + "byline").setActive(true);
            }
        }
    });
}

void LocalGameService::pickSavedGame(const SavedGamePicker& picker,
                                     std::function<void(SavedGameChoice, const SavedGameMetadata&)> answer) {
    if (!isSignedIn() || !withSavedGames_)
        return answerLater([answer] { answer(SavedGameChoice::Error, {}); });
    // The picker calls this again after each deletion. A storage failure is logged by attempt and
    // shows as an empty list.
    const auto list = [this] {
        std::vector<SaveVersion> saves;
        attempt([&](GameServiceStore& store) { saves = store.saves(); });
        return saves;
    };
    const auto erase = [this](const std::string& fileName) {
        attempt([&](GameServiceStore& store) { store.erase(fileName); });
    };
    SavePicker::open({picker, list, erase, std::move(answer)});
}

void LocalGameService::openSavedGame(const std::string& fileName, SaveAnswer answer) {
    answerLater([this, fileName, answer = std::move(answer)] {
        // Until the work succeeds this holds just the name, so that is what a failed opening hands
        // back.
        SavedGameMetadata metadata{fileName};
        const SavedGameStatus status = attempt([&](GameServiceStore& store) {
            const SaveVersion version = store.resolve(fileName);
            // A new name gets version 0 here, which still counts as opened, so its first commit is
            // accepted.
            openedVersions_[fileName] = version.id;
            metadata = {fileName, version.description, version.playedSeconds, true};
        });
        answer(status, metadata);
    });
}

void LocalGameService::commitSavedGame(const SavedGameMetadata& metadata, const std::string& bytes,
                                       SaveAnswer answer) {
    answerLater([this, metadata, bytes, answer = std::move(answer)] {
        const SavedGameStatus status =
            attemptOn(metadata, [&](GameServiceStore& store, std::int64_t version) {
                // The version replaced is the one noted at opening, not whichever is newest now.
                // The noted id is not moved on to the new row, so the save should be opened again
                // before its next commit or read.
                store.commit({version, metadata.fileName, metadata.description, metadata.playedSeconds,
                              formatDateTime(localNow())},
                             bytes);
            });
        answer(status, {metadata.fileName, metadata.description, metadata.playedSeconds});
    });
}

void LocalGameService::readSavedGame(const SavedGameMetadata& metadata,
                                     std::function<void(SavedGameStatus, const std::string&)> answer) {
    answerLater([this, metadata, answer = std::move(answer)] {
        std::string bytes;
        // Version 0 of a new save, or one that a commit has since replaced, matches no row: the
        // answer is then Success with empty bytes.
        const SavedGameStatus status = attemptOn(
            metadata, [&](GameServiceStore& store, std::int64_t version) { bytes = store.bytesOf(version); });
        answer(status, bytes);
    });
}

}  // namespace brakmoor
