// The results screen, which ends every run: it pays, counts the amounts up and offers to double them.
#pragma once

#include "platform/scene/Scene.h"
#include "race_ui/results/RunRewards.h"

namespace brakmoor {

class Animator;
class Image;
class Text;

class GameOverController : public Component, public Singleton<GameOverController> {
public:
    static bool isOpen() { return instance() && instance()->container_->activeSelf(); }

    /// `missionCompleted` comes after the current mission has moved on.
    void displayGameOverScreen(bool missionCompleted);
    void hideGameOverScreen();

private:
    /// One line of the table: a value of the run and the coins for it.
    struct Row {
        Handle<Object> line;
        Handle<Text> points;
        Handle<Text> coinsLabel;
        /// Seconds before it begins to count.
        float delay = 0.f;
        int coins = 0;

        void bind(Bindings& scene);
    };

    void bind(Bindings& scene) override;

    void fillRows();
    void showBadges();
    void showButtons(bool missionCompleted);
    void showMissionResult(bool completed);
    void showOffer();
    Routine countUp();
    Routine stamp(Handle<Animator> mark);

    void watchRewardedVideo();
    void OnRewardedAdFinished(bool isCompleted);
    void CloseWatchAndMultiply();

    Handle<Object> container_;
    Handle<Object> nextButton_;
    Handle<Object> restartButton_;
    Handle<Object> rematchButton_;
    Handle<Object> upgradeCar_;
    Handle<Object> watchAndMultiply_;
    Handle<Object> nextMission_;
    Handle<Object> cup_;
    Handle<Object> prize_;
    Handle<Object> gainMultiplier_;
    Handle<Object> tickIcon_;
    Handle<Object> crossIcon_;
    Handle<Animator> raceBonus_;
    Handle<Animator> newHighScore_;
    Handle<Text> title_;
    Handle<Text> nextMissionTitle_;
    Handle<Text> totalCoinsLabel_;
    Handle<Text> raceBonusCoinsLabel_;
    Handle<Text> levelLabel_;
    Handle<Text> levelXPLabel_;
    Handle<Text> gainMultiplierLabel_;
    Handle<Text> initialRewardLabel_;
    Handle<Text> multipliedRewardLabel_;
    Handle<Image> levelBar_;
    std::vector<Row> rows_;

    RunRewards rewards_;
};

}  // namespace brakmoor
