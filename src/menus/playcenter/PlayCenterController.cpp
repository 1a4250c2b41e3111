/*
 * Shows the player's sign-in state and passes clicks on to PlayGamesController. The answers come
 * back as events, whose handlers write appState().isLoggedIn and then call updateButtons, which
 * redraws name, photo and buttons from that state. Pictures reach userPhoto from the local player,
 * from the client's download event or from updatePicture.
 */
#include "menus/playcenter/PlayCenterController.h"

#include "core/player/DataController.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/Button.h"
#include "services/application/ApplicationController.h"
#include "services/games/PlayGamesController.h"
#include "widgets/sound/MenuSoundController.h"

namespace brakmoor {
namespace {

/// A download this small is a server's placeholder.
constexpr int kLargestPlaceholder = 8;

// Wraps a request as a click handler that plays the sound first. The instance is looked up at each
// click and not when the handler is made, so binding does not depend on the controller being there
// already.
std::function<void()> clickThen(void (PlayGamesController::*request)()) {
    return [request] {
        playClick();
        (*PlayGamesController::instance().*request)();
    };
}

}  // namespace

void PlayCenterController::bind(Bindings& scene) {
    Overlay::bind(scene);
    scene.reference("loginButtonGO", loginButtonGO);
    scene.reference("signoutIconGO", signoutIconGO);
    scene.reference("leaderbordButton", leaderbordButton);
    scene.reference("achievementButton", achievementButton);
    scene.optionalReference("missionButton", missionButton);
    scene.reference("userPhoto", userPhoto);
    scene.value("defaultPhoto", defaultPhoto);
    scene.reference("userName", userName);

    scene.handler("buttonSignInClicked", clickThen(&PlayGamesController::Login));
    scene.handler("buttonSignOutClicked", clickThen(&PlayGamesController::LogOut));
    scene.handler("buttonHighScoresClicked", clickThen(&PlayGamesController::ShowLeaderboard));
    scene.handler("buttonAchievementsClicked", clickThen(&PlayGamesController::ShowAchievements));
    scene.handler("buttonQuestsClicked", playClick);
    scene.handler("buttonCloseClicked", [this] {
        playClick();
        hide();
    });
}

void PlayCenterController::onEnable() {
    PlayGamesController& client = *PlayGamesController::instance();
    listen(client.OnAuthenticated, &PlayCenterController::authenticationSucceeded);
    listen(client.OnSignedOut, &PlayCenterController::signedOut);
    listen(client.OnProfileImageDownloaded, &PlayCenterController::updateProfileImage);
}

// Refreshes before showing, so that a change of state since the last time is not seen as stale
// content.
void PlayCenterController::display() {
    updateButtons();
    Overlay::display();
}

void PlayCenterController::updateButtons() {
    const bool signedIn = appState().isLoggedIn;
    const LocalPlayer player = service<GameService>().localPlayer();
    userName->setText(signedIn ? player.name : translate("notsignedin"));
    // Without a picture of the player's own, the default photo takes its place, also after signing
    // out.
    if (player.image) {
        updateProfileImage(player.image);
    } else {
        updateGoogleProfile();
    }
    loginButtonGO->setActive(!signedIn);
    signoutIconGO->setActive(signedIn);
    for (const Handle<Button>& button : {leaderbordButton, achievementButton, missionButton}) {
        // missionButton is an optional reference, so a scene without one leaves an empty handle
        // that has to be skipped here.
        if (button) button->interactable = signedIn;
    }
}

void PlayCenterController::updateGoogleProfile() {
    // With no default photo set, the picture on show stays as it is.
    if (!defaultPhoto.empty()) userPhoto->setSprite(defaultPhoto);
}

void PlayCenterController::authenticationSucceeded() {
    // Must come before updateButtons, which reads this flag. A successful sign-in also clears the
    // stored rejection.
    appState().isLoggedIn = true;
    DataController::rejectedSignIn.set(false);
    updateButtons();
    ApplicationController::userProfileChanged();
}

void PlayCenterController::authenticationFailed(int /*error*/) {
    // A failure matters only while the state still says signed in. Otherwise neither the stored
    // rejection nor the panel changes, and userProfileChanged is not called.
    if (!appState().isLoggedIn) return;
    DataController::rejectedSignIn.set(true);
    signedOut();
    ApplicationController::userProfileChanged();
}

void PlayCenterController::signedOut() {
    appState().isLoggedIn = false;
    updateButtons();
}

void PlayCenterController::updateProfileImage(const TexturePtr& picture) {
    userPhoto->setTexture(picture);
}

void PlayCenterController::updatePicture(const std::string& url) {
    Utilities::loadImageWithCache(url, *this, [this](const TexturePtr& picture) {
        // Drops a missing picture and one whose shorter side is 8 or less: 8 by 8 and 200 by 8 are
        // ignored, 9 by 9 is taken. The earlier picture then stays, both in the app state and on
        // the panel.
        if (!picture || std::min(picture->size().x, picture->size().y) <= kLargestPlaceholder) return;
        appState().playerImageTexture = picture;
        updateProfileImage(picture);
    });
}

}  // namespace brakmoor
