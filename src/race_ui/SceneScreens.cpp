#include "race_ui/SceneScreens.h"

#include "race/director/RaceScreens.h"
#include "race/director/RunState.h"
#include "race_ui/controls/InputController.h"
#include "race_ui/hud/InGameController.h"
#include "race_ui/hud/PauseController.h"
#include "race_ui/hud/PoliceUIController.h"

namespace brakmoor {
namespace {

class SceneScreens final : public RaceScreens {
public:
    void enableForRun() override {
        InputController::instance()->setEnabled(true);
        hud().setEnabled(true);
        PoliceUIController::instance()->setEnabled(isGameType(GameType::Police));
    }
    void resetForRun() override {}

    void startTimer() override { hud().startTimer(); }
    void showHud(bool shown) override { shown ? hud().displayUI() : hud().hideUI(); }
    void showPause(bool shown) override {
        shown ? PauseController::instance()->display() : PauseController::instance()->hide();
    }
    void playNearMissAnimation(float direction, int score) override {
        hud().playNearMissAnimation(direction, score);
    }
    void displayBrokenGlass(bool isLeft) override { hud().displayBrokenGlass(isLeft); }
    void displayLesson(Lesson) override {}

    void loseRaceBonus() override {}
    void loseRaceAfter(float) override {}
    void displayRaceEnd(bool) override {}

    void displayContinueOffer() override {}
    bool isContinueOfferOpen() const override { return false; }
    void displayGameOverScreen(bool) override {}
    void hideGameOverScreen() override {}

    void ShowMissionStats(bool) override {}
    void SetMissionStats(std::string_view, int) override {}
    void SetCurrentMissionsIcon(std::string_view) override {}

private:
    static InGameController& hud() { return *InGameController::instance(); }
};

}  // namespace

std::shared_ptr<RaceScreens> makeSceneScreens() {
    return std::make_shared<SceneScreens>();
}

}  // namespace brakmoor
