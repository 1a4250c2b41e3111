/*
 * Ties each menu screen to its state and handles the way back. A back button hides the screen,
 * sets the state to return to and leaves it to the director to show the screen for it.
 */
#include "widgets/navigation/MenuScreen.h"

#include "platform/scene/Bindings.h"
#include "widgets/navigation/MenuNavigation.h"
#include "widgets/sound/MenuSoundController.h"

namespace brakmoor {

// Searches the scene anew on each call; if two screens have the same state, the first found wins.
MenuScreen* MenuScreen::find(MenuState state) {
    const std::vector<MenuScreen*> screens = sceneRoot().getAllInChildren<MenuScreen>();
    const auto found = std::ranges::find(screens, state, &MenuScreen::state_);
    return found == screens.end() ? nullptr : *found;
}

void MenuScreen::bind(Bindings& scene) {
    scene.reference("container", container);
    scene.handler("OnButtonBackClicked", &MenuScreen::OnButtonBackClicked);
}

void MenuScreen::display() {
    menuStatus().menuState = state_;
    container->setActive(true);
}

void MenuScreen::OnButtonBackClicked() {
    goBackTo(MenuState::PLAYNOWSCREEN);
}

// The state must be set before the director is asked to display. Unlike switchTo(), this leaves
// prevMenuState untouched.
void MenuScreen::goBackTo(MenuState state) {
    MenuSoundController::playFromPool(AudioType::UI_BACK);
    hide();
    menuStatus().menuState = state;
    if (MenuNavigation* menu = menuNavigation()) menu->displayActiveScreen();
}

// Cancels the preview first, while the garage is still shown, then returns to the state that
// switchTo() recorded.
void GarageScreen::OnButtonBackClicked() {
    buttonCancelClicked();
    goBackTo(menuStatus().prevMenuState);
}

}  // namespace brakmoor
