/*
 * Passes the simulation's requests for screens on to the controllers that own them, and answers
 * its questions from the same controllers. It keeps no state: a call looks up the controller's
 * single instance and forwards to it. What it adds is the choice by game type, by lesson and by
 * shown or hidden, and the order of calls when a run begins or ends.
 */
#include "race_ui/SceneScreens.h"

#include "race/director/RaceScreens.h"
#include "race/director/RunState.h"
#include "race_ui/controls/InputController.h"
#include "race_ui/hud/InGameController.h"
#include "race_ui/hud/PauseController.h"
#include "race_ui/hud/PoliceUIController.h"
#include "race_ui/lesson/TutorialController.h"
#include "race_ui/missions/MissionsUIController.h"
#include "race_ui/offer/ExtraLifeUIController.h"
#include "race_ui/results/GameOverController.h"
#include "race_ui/standings/RacingUIController.h"

namespace brakmoor {
namespace {

class SceneScreens final : public RaceScreens {
public:
    // Five controllers are called here whatever the game type, so each must exist in the scene
    // even where its panel is then switched off.
    void enableForRun() override {
        InputController::instance()->setEnabled(true);
        hud().setEnabled(true);
        PoliceUIController::instance()->setEnabled(isGameType(GameType::Police));
        missionBar().ShowMissionBar(isGameType(GameType::Missions));
        missionBar().UpdateMissionBar();
        standings().resetRace();
    }
    void resetForRun() override { offer().hide(); }

    void startTimer() override { hud().startTimer(); }
    void showHud(bool shown) override { shown ? hud().displayUI() : hud().hideUI(); }
    void showPause(bool shown) override {
        shown ? PauseController::instance()->display() : PauseController::instance()->hide();
    }
    void playNearMissAnimation(float direction, int score) override {
        hud().playNearMissAnimation(direction, score);
    }
    void displayBrokenGlass(bool isLeft) override { hud().displayBrokenGlass(isLeft); }
    void displayLesson(Lesson lesson) override {
        // A lesson without a line here shows nothing, so a new value of Lesson needs its own.
        if (lesson == Lesson::Controls) TutorialController::displayControls();
        if (lesson == Lesson::HighSpeed) TutorialController::displayHighSpeed();
        if (lesson == Lesson::FrontLift) TutorialController::displayfrontLift();
        if (lesson == Lesson::Nitro) TutorialController::displayNitro();
    }
    bool isLessonUnderWay() const override { return TutorialController::isUnderWay(); }
    std::optional<float> secondsLeft() const override {
        // Outside a racing run the answer is empty, and the standings are not asked.
        return isGameType(GameType::Racing) ? standings().secondsLeft() : std::nullopt;
    }

    void loseRaceBonus() override { standings().setRaceBonus(false); }
    void loseRaceAfter(float delay) override { standings().endRacingAfter(delay, RaceState::Lost); }
    void displayRaceEnd(bool skipRace) override { standings().displayRaceEnd(skipRace); }

    void displayContinueOffer() override { offer().display(false); }
    bool isContinueOfferOpen() const override { return ExtraLifeUIController::isOpen(); }
    void displayGameOverScreen(bool missionCompleted) override {
        // Hidden first, so that the offer to continue does not stay up beside the results.
        offer().hide();
        GameOverController::instance()->displayGameOverScreen(missionCompleted);
    }
    void hideGameOverScreen() override { GameOverController::instance()->hideGameOverScreen(); }

    void ShowMissionStats(bool enabled) override { missionBar().ShowMissionStats(enabled); }
    void SetMissionStats(std::string_view type, int value) override {
        missionBar().SetMissionStats(type, value);
    }
    void SetCurrentMissionsIcon(std::string_view iconName) override {
        missionBar().SetCurrentMissionsIcon(iconName);
    }

private:
    // Fetched anew on each call, so no controller of an earlier scene is held. The pointers are
    // followed unchecked: call these only once the controllers exist.
    static RacingUIController& standings() { return *RacingUIController::instance(); }
    static ExtraLifeUIController& offer() { return *ExtraLifeUIController::instance(); }
    static MissionsUIController& missionBar() { return *MissionsUIController::instance(); }
    static InGameController& hud() { return *InGameController::instance(); }
};

}  // namespace

// Since the object is stateless, two of them behave alike; callers see only RaceScreens.
std::shared_ptr<RaceScreens> makeSceneScreens() {
    return std::make_shared<SceneScreens>();
}

}  // namespace brakmoor
