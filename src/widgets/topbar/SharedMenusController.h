// The bar across the top of the menus: the player, the level, and the balances, which count up and down.
#pragma once

#include "platform/scene/Scene.h"
#include "widgets/navigation/Storefront.h"

namespace brakmoor {

class Emitter;
class Image;
class Text;

/// Seconds for which the bar counts. A screen that changes one changes it for the rest of the run.
struct CounterDurations {
    float coinChangeAnimationDuration = 1.f;
    float ticketChangeAnimationDuration = 1.f;
    float levelChangeAnimationDuration = 1.f;
};

class SharedMenusController : public Component, public Singleton<SharedMenusController> {
public:
    /// What hangs under the bar on each screen; these are the names of the objects too.
    enum class Panel { mainMenu, gangsMenu, freeRideMenu, onlineRacesMenu, policeModeMenu, maps };

    void display() { containerGO->setActive(true); }
    void hide() { containerGO->setActive(false); }
    void showPanel(Panel panel, bool shown) { panels_.at(static_cast<std::size_t>(panel))->setActive(shown); }
    /// Hides all those panels.
    void ShowCenterUI();
    /// The name and rating of the player's bike.
    void displayCarArea();
    void hideCarArea() { carArea->setActive(false); }

protected:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void start() override;

private:
    struct Counter {
        Handle<Text> label;
        Handle<Emitter> particles;
        Color restingColor;
        /// What it showed when the last count ended.
        int old = -1;
        /// Counts the counts; only the latest writes the label.
        int turn = 0;
    };

    void updateVipLevel();
    void updateUserInfo();
    void updateCoins();
    void updateTickets();
    void updateLevel() { startRoutine(countLevel()); }
    Routine count(Counter& counter, int balance, float duration);
    Routine countLevel();
    void showLevel(int whole, float progress);
    void goToStore(StoreTypes tab);

    Handle<Object> containerGO;
    Handle<Text> usernameLabel;
    Handle<Image> userPicture;
    Handle<Text> levelLabel;
    Handle<Image> levelBar;
    Handle<Image> levelGlow;
    Handle<Image> vipLevel;
    std::vector<Handle<Object>> panels_;
    Handle<Object> carArea;
    std::vector<std::string> vipIcons;
    Counter coins_;
    Counter tickets_;
    float oldLevel = -1.f;
};

}  // namespace brakmoor
