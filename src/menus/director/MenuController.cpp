/*
 * Directs the menu scene. start chooses what the player sees first, and after that the handlers
 * bound from the two button tables, or the back key, move between screens and overlays. The
 * current screen is whatever menuStatus().menuState names: displayActiveScreen and
 * hideActiveScreen look it up anew and set the surrounding container, frame and settings button to
 * suit. The map stands apart, as it is opened through its own controller after the active screen
 * is hidden.
 */
#include "menus/director/MenuController.h"

#include "core/AppState.h"
#include "core/catalogue/CarData.h"
#include "core/player/DataController.h"
#include "menus/director/ProgressNotice.h"
#include "menus/home/HomeScreen.h"
#include "menus/map/MapController.h"
#include "menus/story/SceneFlow.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "services/analytics/QXAnalytics.h"
#include "widgets/navigation/OpponentSearch.h"
#include "widgets/navigation/RaceLaunch.h"
#include "widgets/navigation/Storefront.h"
#include "widgets/overlays/LoadingController.h"
#include "widgets/overlays/PopupController.h"
#include "widgets/sound/MenuSoundController.h"
#include "widgets/trainer/Funnel.h"
#include "widgets/trainer/TrainerController.h"

namespace brakmoor {
namespace {

using enum MenuState;

/// The screens that stand in the director's frame, and the home screen's buttons that lead to them.
struct ModeButton {
    const char* handler;
    MenuState state;
    const char* event;
    /// Without one, the screen sets the game type when its race starts.
    std::optional<GameType> gameType;
};

// displayActiveScreen also reads this table to decide which states get the frame, so a new row
// brings both a button and the frame.
constexpr ModeButton kModeButtons[] = {
    {"OnButtonGangsClicked", GANGS_MENU, "gangs_button_clicked", GameType::Racing},
    {"OnButtonMissionsClicked", MISSIONS_MENU, "missions_button_clicked", GameType::Missions},
    {"OnButtonOnlineRacesClicked", ONLINE_RACES_MENU, "online_races_button_clicked", GameType::Multiplayer},
    {"OnButtonFreeRideClicked", FREERIDE_MENU, "free_ride_button_clicked"},
    {"OnButtonPoliceClicked", POLICE_MODE_MENU, "police_button_clicked"},
};

constexpr std::pair<const char*, OverlayKind> kOverlayButtons[] = {
    {"OnButtonCustomRaceClicked", OverlayKind::CustomRace},
    {"OnButtonDailyRacesClicked", OverlayKind::DailyRaces},
    {"buttonSettingsClicked", OverlayKind::Settings},
    {"buttonPlayCenterClicked", OverlayKind::PlayCenter},
    {"buttonDailyBonusClicked", OverlayKind::DailyBonus},
    {"buttonDailyLoginRewardsClicked", OverlayKind::LoginBonus},
    {"buttonDailyGiftsClicked", OverlayKind::DailyGifts},
    {"buttonBonusGameClicked", OverlayKind::CaseOpening},
};

void openWithClick(OverlayKind kind) {
    playClick();
    Overlay::open(kind);
}

// May be null, and the callers in this class test for that.
MenuScreen* activeScreen() {
    return MenuScreen::find(menuStatus().menuState);
}

}  // namespace

void MenuController::bind(Bindings& scene) {
    scene.reference("containerGO", containerGO);
    scene.reference("frame", frame);
    scene.reference("settingsButtonGO", settingsButtonGO);
    scene.reference("home", home);

    scene.handler("buttonPlaynowClicked", &MenuController::buttonPlaynowClicked);
    scene.handler("buttonGarageClicked", &MenuController::buttonGarageClicked);
    scene.handler("buttonProfileClicked", &MenuController::buttonProfileClicked);
    scene.handler("buttonBackClicked", &MenuController::buttonBackClicked);
    scene.handler("buttonGarageBackClicked", [] { MenuScreen::find(CARSELECT)->OnButtonBackClicked(); });
    for (const ModeButton& button : kModeButtons) {
        // The row is captured by reference, which holds because the table lives as long as the
        // program.
        scene.handler(button.handler, [this, &button] {
            playClick();
            switchTo(button.state);
            if (button.gameType) chooseGameType(*button.gameType);
            QXAnalytics::LogEvent(button.event);
        });
    }
    for (const auto& [handler, kind] : kOverlayButtons) {
        scene.handler(handler, [kind = kind] { openWithClick(kind); });
    }
}

void MenuController::awake() {
    // Back to the defaults before start runs, so a state left by an earlier visit to the menu does
    // not choose the screen.
    menuStatus() = {};
    audio().listenerVolume = 1.f;
    reportMenuLoaded();
}

void MenuController::onEnable() {
    listen(dialogs().caseOpeningRequested, [] { openWithClick(OverlayKind::CaseOpening); });
}

// The cases go from the least to the most complete player: no name opens the profile editor, no
// car the scenario trainer. The forward flags are consulted only once both exist, and the plain
// home screen comes when none of them applies.
void MenuController::start() {
    MenuSoundController::startMenuMusic();
    if (DataController::playerName().empty()) {
        // Goes to the home screen directly and not through enterHomeScreen, so neither the version
        // check nor the startup queue gets in the way of the editor.
        home->display();
        QXAnalytics::LogEvent("profile_editor_shown_first_time");
        buttonProfileClicked();
    } else if (DataController::lastSelectedCarModel().empty()) {
        home->display();
        reachFunnelStep(FunnelStep::Landing_CharacterShown);
        TrainerController::display(TrainingTypes::Scenario, nullptr, 60.f, true, 0.f);
    } else if (!followForwardFlags()) {
        enterHomeScreen();
    }
    // followForwardFlags reads this flag without clearing it, so it is cleared here on all paths.
    appState().shouldForwardToRooms = false;
    tellAboutSavedProgress();
    QXAnalytics::LogScreen("main_menu");
}

bool MenuController::followForwardFlags() {
    AppState& app = appState();
    // These five flags are taken and cleared before one is chosen. With garage and store both set,
    // the garage opens and the store request is forgotten instead of surfacing on the next visit.
    const bool toGarage = std::exchange(app.shouldForwardToGarage, false);
    const bool toMap = std::exchange(app.shouldForwardToMap, false);
    const bool toRaces = std::exchange(app.shouldForwardToRaces, false);
    const bool toLobby = std::exchange(app.shouldForwardToMultiplayer, false);
    const bool toStore = std::exchange(app.shouldForwardToStore, false);
    if (toGarage) {
        switchTo(CARSELECT);
    } else if (toMap || toRaces) {
        // The map is not reached by switchTo, so the screen below has to be hidden by hand.
        hideActiveScreen();
        MapController::instance()->display(toRaces);
    } else if (toLobby || (app.shouldForwardToRooms && !toStore)) {
        switchTo(ONLINE_RACES_MENU);
    } else if (toStore) {
        // The store opens over a screen, so that screen is put up first.
        displayActiveScreen();
        openStore(StoreTypes::Coin);
    } else {
        return false;
    }
    return true;
}

void MenuController::tellAboutEndedLoan() {
    // Reading the bike ends a loan that is over, and the home screen shows the bike it gives way to.
    const std::string ridden = DataController::lastSelectedCarModel();
    const std::string lent = DataController::endedLoanCarModel();
    // With a popup open the stored model is left alone, and a later check tells of it once the
    // popup is gone.
    if (lent.empty() || PopupController::isOpen()) return;
    // Cleared before the popup opens, so that the next check does not tell of the same loan again.
    DataController::endedLoanCarModel.set("");
    const std::string message = ridden.empty()
                                    ? translate("loanendednobike", getCarWithModel(lent).name)
                                    : replaceAll(translate("loanended", getCarWithModel(lent).name), "{1}",
                                                 getCarWithModel(ridden).name);
    PopupController::tell("loanendedtitle", message);
}

void MenuController::enterHomeScreen() {
    displayActiveScreen();
    checkNewVersion();
    startupActions.fill(home->questsIcon());
    executeNextStartupAction();
}

void MenuController::displayActiveScreen() {
    const MenuState shown = menuStatus().menuState;
    // A mode screen such as GANGS_MENU gets container and frame, PLAYNOWSCREEN the container
    // alone, and CARSELECT neither.
    const bool framed = std::ranges::count(kModeButtons, shown, &ModeButton::state) > 0;
    containerGO->setActive(framed || shown == PLAYNOWSCREEN);
    frame->setActive(framed);
    settingsButtonGO->setActive(shown != ONLINE_RACES_MENU);
    if (MenuScreen* screen = activeScreen()) screen->display();
    if (shown == PLAYNOWSCREEN) executeNextStartupAction();
}

void MenuController::hideActiveScreen() {
    if (MenuScreen* screen = activeScreen()) screen->hide();
    hideContainer();
    // Brings back the button that displayActiveScreen switches off for ONLINE_RACES_MENU.
    settingsButtonGO->setActive(true);
}

void MenuController::update() {
    if (input().wentDown(Key::Escape)) buttonBackClicked();
    // The timer is asked last, so off the home screen it is not queried at all.
    if (menuStatus().menuState == PLAYNOWSCREEN && loanCheck_.isDue()) tellAboutEndedLoan();
}

// One press is answered by one layer, the first that is open in this order. With a popup over an
// overlay, the press goes to the popup and the overlay is not touched. While loading is open the
// press is swallowed.
void MenuController::buttonBackClicked() {
    if (LoadingController::isOpen()) return;
    if (TrainerController::isOpen()) return TrainerController::instance()->buttonNextClicked();
    if (opponentSearch().isSearching) return opponentSearch().cancel();
    if (PopupController::isOpen()) {
        MenuSoundController::playFromPool(AudioType::UI_BACK);
        return PopupController::dismiss();
    }
    // If several overlays are shown, the one that comes first in the enumeration gets the key.
    for (const OverlayKind kind : enumValues<OverlayKind>()) {
        if (Overlay::isShown(kind)) return Overlay::find(kind)->backKeyPressed();
    }
    if (MenuScreen* screen = activeScreen()) screen->OnButtonBackClicked();
}

void MenuController::rideOffTo(MenuState destination) {
    // Without a chosen car there is nothing to ride off on, so the player is sent to the garage
    // whatever the destination.
    if (DataController::lastSelectedCarModel().empty()) return buttonGarageClicked();
    MenuSoundController::playFromPool(AudioType::UI_PASSBY);
    home->rideOff([this, destination] {
        // MODESELECT means the map here: the active screen is hidden and the map displayed in
        // place of a switch.
        if (destination != MODESELECT) return switchTo(destination);
        hideActiveScreen();
        MapController::instance()->display(false);
    });
}

void MenuController::displaySelectedCarModelInGarage(const std::string& model) {
    // The garage is told the model before the ride begins, so it knows it by the time it opens.
    // Without a selected car, rideOffTo still ends in the garage.
    if (auto* garage = findComponent<GarageScreen>()) garage->displayCarModel(model);
    rideOffTo(CARSELECT);
}

void MenuController::buttonGarageClicked() {
    playClick();
    // The step counts only while the trainer for the first purchase is due; the event below is
    // logged for any press.
    if (DataController::shouldDisplayTrainerForFirstMotoBuy())
        reachFunnelStep(FunnelStep::Landing_GarageButtonClicked);
    QXAnalytics::LogEvent("garage_button_clicked");
    switchTo(CARSELECT);
}

void MenuController::buttonProfileClicked() {
    openWithClick(OverlayKind::Profile);
    opponentSearch().cancel();
}

}  // namespace brakmoor
