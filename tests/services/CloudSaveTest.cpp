/*
 * Signs in, saves and restores through PlayGamesController, with a database file in the data
 * folder as the service's store. The tests open that file themselves, to plant versions or to read
 * back what was written. Outcomes are told in dialogs, of which the fixture keeps the latest.
 * Answers take frames to arrive, so frames are run after a request before the result is checked.
 */
#include "core/AppState.h"
#include "core/player/GameSnapshotData.h"
#include "platform/data/Encoding.h"
#include "services/application/ApplicationController.h"
#include "services/application/Dialogs.h"
#include "services/games/PlayGamesController.h"
#include "standins/games/GameServiceStore.h"
#include "support/GameTest.h"

namespace brakmoor {
namespace {

using testing::MatchesRegex;
using testing::StartsWith;

class CloudSaveTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Subscribing after the base SetUp means that dialogs asked for while the app starts are
        // not kept.
        listening_ = dialogs().popupRequested.subscribe([this](const Dialog& dialog) { popup = dialog; });
    }

    void enterMenu() {
        // Loading the scene again makes a new controller, which tries a silent sign-in.
        loadGameScene("<PlayGamesController/>");
        runFrames(3);
    }
    /// Picks that save and confirms the warning.
    void restore(const std::string& fileName) {
        client().OnSavedGameSelected(SavedGameChoice::SavedGameSelected, {fileName});
        // The action is copied because confirming can open another dialog. That would overwrite
        // popup, and with it the function still running.
        const auto confirm = popup.buttons.at(1).action;
        confirm();
        runFrames(4);
    }
    static PlayGamesController& client() { return *PlayGamesController::instance(); }
    static std::string storeFile() { return dataFolder() + "/games.db"; }

    Dialog popup;

private:
    Subscription listening_;
};

TEST_F(CloudSaveTest, AFailedSignInEndsSilentOnesUntilOneSucceeds) {
    // A directory where the database file belongs keeps the store from opening, so the sign-in
    // fails.
    std::filesystem::create_directory(storeFile());
    enterMenu();
    EXPECT_FALSE(appState().isLoggedIn);

    std::filesystem::remove(storeFile());
    enterMenu();
    // The obstacle is gone, but the failure has ended silent attempts, so it takes an explicit
    // Login.
    EXPECT_FALSE(appState().isLoggedIn);
    client().Login();
    runFrames(2);
    EXPECT_TRUE(appState().isLoggedIn);

    client().LogOut();
    EXPECT_FALSE(appState().isLoggedIn);
    enterMenu();
    // Logging out does not end silent attempts: the next menu signs in by itself.
    EXPECT_TRUE(appState().isLoggedIn);
}

TEST_F(CloudSaveTest, ASaveIsNamedDescribedAndEncodedAsTheServiceExpects) {
    enterMenu();
    DataController::playerName.set("Ann");
    DataController::setLevel(3.25f);
    // A choice without a file name makes a new save.
    client().OnSavedGameSelected(SavedGameChoice::SavedGameSelected, {});
    runFrames(4);
    EXPECT_EQ(popup.message, "Succesfully saved.");

    GameServiceStore store(storeFile());
    const SaveVersion save = store.saves().at(0);
    EXPECT_EQ(save.description, "Player:Ann, Level:3.25, 28000 Coin, 1Ticket");
    EXPECT_THAT(save.fileName, MatchesRegex("File-6[0-9]{17}-[0-9]{4}"));
    // The length is given because the text holds zero bytes: without it the string would stop
    // after the brace.
    EXPECT_THAT(store.bytesOf(save.id), StartsWith(std::string("{\0\"\0U\0s\0", 8)));
    // This character lies beyond 16 bits, so it becomes the pair D83C DFCD, written with the low
    // byte first.
    EXPECT_EQ(encodeUtf16("🏍"), "\x3c\xd8\xcd\xdf");
}

TEST_F(CloudSaveTest, UnfitDataLeavesThePlayerAndThePlayTimeAlone) {
    enterMenu();
    const std::string good = encodeUtf16(R"({"Coins":5,"Level":2.0})").value();
    const std::string loneSurrogate = *encodeUtf16(R"({"PlayerName":")") + "\x3c\xd8" + *encodeUtf16(R"("})");
    // In turn: an odd number of bytes, a text cut after six characters, half a surrogate pair, no
    // data, an array, an object with no known key, and a known key with a value of the wrong type.
    for (const std::string& data :
         {good + " ", good.substr(0, 12), loneSurrogate, std::string(), *encodeUtf16("[]"),
          *encodeUtf16(R"({"other":1})"), *encodeUtf16(R"({"Coins":"many"})")}) {
        // Without erasing, the versions of earlier rounds would stand beside this one as
        // conflicts.
        GameServiceStore(storeFile()).erase("bad");
        GameServiceStore(storeFile()).commit({.fileName = "bad", .playedSeconds = 9000.}, data);
        restore("bad");
        EXPECT_EQ(popup.message, "Game could not be loaded. Status: BadInputError");
        EXPECT_EQ(DataController::coins(), 28000);
        // The save claims 9000 seconds, which would show here if its time were taken over before
        // its data was checked.
        EXPECT_LT(ApplicationController::instance()->totalPlayTime(), 60.f);
    }
}

TEST_F(CloudSaveTest, OfConflictingVersionsTheLongestPlayedIsRestoredWithItsTime) {
    writeAsset("scenes/scenario.xml", "<Scene/>");
    enterMenu();
    GameServiceStore store(storeFile());
    // The longest played is in the middle, so taking the first or the last version would fail.
    for (const auto& [played, json] :
         {std::pair(100., R"({"Coins":1})"), {9000., R"({"Coins":2})"}, {500., R"({"Coins":3})"}}) {
        store.commit({.fileName = "save", .playedSeconds = played}, *encodeUtf16(json));
    }
    restore("save");
    EXPECT_EQ(sceneName(), "scenario");
    EXPECT_EQ(DataController::coins(), 2);
    EXPECT_NEAR(ApplicationController::instance()->totalPlayTime(), 9000.f, 1.f);
}

TEST_F(CloudSaveTest, AFailureToOpenOrToCommitIsTold) {
    enterMenu();
    // With no frame in between, the sign-out comes before the save is opened; with one, it comes
    // between opening and committing.
    for (const int framesBeforeSignOut : {0, 1}) {
        client().Login();
        runFrames(2);
        // Cleared so that the message of the first round cannot satisfy the second.
        popup = {};
        client().OnSavedGameSelected(SavedGameChoice::SavedGameSelected, {});
        runFrames(framesBeforeSignOut);
        client().LogOut();
        runFrames(3);
        EXPECT_EQ(popup.message, "Game could not be saved. Status: AuthenticationError");
    }
}

}  // namespace
}  // namespace brakmoor
