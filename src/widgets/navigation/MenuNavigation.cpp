/*
 * Changes the menu's screen and finds the director in the scene.
 */
#include "widgets/navigation/MenuNavigation.h"

#include "platform/scene/Scene.h"

namespace brakmoor {

void MenuNavigation::switchTo(MenuState next) {
    hideActiveScreen();
    // exchange() yields the old state: going from MODESELECT to CARSELECT leaves MODESELECT in
    // prevMenuState.
    menuStatus().prevMenuState = std::exchange(menuStatus().menuState, next);
    displayActiveScreen();
}

MenuNavigation* menuNavigation() {
    return findComponent<MenuNavigation>();
}

}  // namespace brakmoor
