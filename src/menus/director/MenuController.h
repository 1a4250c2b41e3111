// The director of the menu scene: it picks the screen that the scene opens on, switches between screens,
// and answers the back key. Screens and overlays are found by their state or kind (widgets/navigation/).
#pragma once

#include "economy/Countdown.h"
#include "menus/director/StartupQueue.h"
#include "platform/scene/Scene.h"
#include "widgets/navigation/MenuNavigation.h"

namespace brakmoor {

class HomeScreen;

class MenuController : public Component, public Singleton<MenuController>, public MenuNavigation {
public:
    void displayActiveScreen() override;
    void hideActiveScreen() override;
    void hideContainer() override { containerGO->setActive(false); }
    void executeNextStartupAction() override { startRoutine(startupActions.runNext()); }
    void displaySelectedCarModelInGarage(const std::string& model) override;
    void buttonBackClicked();

protected:
    void bind(Bindings& scene) override;
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    /// The screens have started before it opens one.
    int order() const override { return 10; }

private:
    /// False when no flag is set.
    bool followForwardFlags();
    void enterHomeScreen();
    /// Once a second on the home screen.
    void tellAboutEndedLoan();
    void buttonPlaynowClicked() { rideOffTo(MenuState::MODESELECT); }
    void rideOffTo(MenuState destination);
    void buttonGarageClicked();
    void buttonProfileClicked();

    Handle<Object> containerGO;
    /// What stands behind and beside the mode screens.
    Handle<Object> frame;
    Handle<Object> settingsButtonGO;
    Handle<HomeScreen> home;
    StartupQueue startupActions;
    EverySecond loanCheck_;
};

}  // namespace brakmoor
