/*
 * Carries out the steps from a menu to a race: store the game type, clear the menus behind the
 * loading overlay, then load the scene, at once or after a delay.
 */
#include "widgets/navigation/RaceLaunch.h"

#include "core/AppState.h"
#include "core/player/DataController.h"
#include "widgets/navigation/MenuNavigation.h"
#include "widgets/navigation/Overlay.h"
#include "widgets/overlays/LoadingController.h"
#include "widgets/sound/MenuSoundController.h"
#include "widgets/topbar/SharedMenusController.h"

namespace brakmoor {

void chooseGameType(GameType type) {
    appState().setCurrentGameType(type);
    DataController::selectedGameType.set(type);
}

void leaveMenu(bool isRace, bool isOnline) {
    // Closed separately, since an overlay is not part of the menu state.
    Overlay::close(OverlayKind::DailyRaces);
    if (MenuNavigation* menu = menuNavigation()) {
        menu->hideActiveScreen();
        menu->hideContainer();
    }
    if (const auto& bar = SharedMenusController::instance()) bar->hide();
    LoadingController::display(isRace, isOnline);
    MenuSoundController::stopMenuMusic();
}

// The scene's name is read when the load runs, so a level changed during the delay still counts. A
// delay of zero or less loads within the call.
void loadRaceScene(Component& owner, float delay) {
    const auto load = [] { loadScene(appState().raceSceneName()); };
    delay > 0.f ? owner.invoke("loadSceneDelayed", delay, load) : load();
}

}  // namespace brakmoor
