// The menu director as the screens below it see it.
#pragma once

#include <string>

#include "widgets/navigation/MenuState.h"

namespace brakmoor {

class MenuNavigation {
public:
    // To change screens: hide, set the menu state, display.
    virtual void displayActiveScreen() = 0;
    virtual void hideActiveScreen() = 0;
    /// Hides the home screen, and the frame that stands behind the mode screens.
    virtual void hideContainer() = 0;
    /// A start-up dialog calls it when it closes, so that the next one comes.
    virtual void executeNextStartupAction() = 0;
    virtual void displaySelectedCarModelInGarage(const std::string& model) = 0;

    /// The three steps above, remembering the screen that is left for the garage's back button.
    void switchTo(MenuState next);

protected:
    ~MenuNavigation() = default;
};

/// Null outside the menu scene.
MenuNavigation* menuNavigation();

}  // namespace brakmoor
