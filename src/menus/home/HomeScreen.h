// The home screen: the logo and the buttons, over the player's bike on its road.
#pragma once

#include "platform/ui/RectTransform.h"
#include "widgets/navigation/MenuScreen.h"

namespace brakmoor {

class HomeOffers;
class RoadCameraController;

class HomeScreen : public MenuScreen {
public:
    HomeScreen() : MenuScreen(MenuState::PLAYNOWSCREEN) {}

    void display() override;
    void hide() override;
    /// Asks whether to quit.
    void OnButtonBackClicked() override;
    /// The bike speeds away and the logo fades; then `arrived` is called.
    void rideOff(std::function<void()> arrived);
    RectPart& questsIcon() const { return *questsIcon_; }

protected:
    void bind(Bindings& scene) override;
    void awake() override { logoRectPos = logoRect->anchoredPosition(); }
    void onEnable() override;

private:
    Routine slideLogo(float toX, float toOpacity, float duration, std::function<void()> done);
    void displayFreeTicketBadge();

    Handle<Object> roadCam;
    Handle<RoadCameraController> roadCameraController;
    Handle<RectTransform> logoRect;
    Handle<Object> freeTicketGO;
    Handle<RectPart> questsIcon_;
    Handle<HomeOffers> offers;
    Vec2 logoRectPos{0.f};
    RoutineId logoAnimation_{};
};

}  // namespace brakmoor
