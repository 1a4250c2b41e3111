// The lessons inside a running race. Each slows the game, points at a control, and waits until the player
// uses it; a touch anywhere, Enter or the back key stands in for it. The overlay is made on first need.
#pragma once

#include "platform/scene/Scene.h"

namespace brakmoor {

class Animator;
class Image;
class RectTransform;
class Text;

enum class TutorialStep { NONE, CONTROLS, HIGHSPEED, FRONTLIFT, NITRO };
enum class TutorialButtons { GAS, BRAKE, NITRO, FRONTLIFT };

class TutorialController : public Component, public Singleton<TutorialController> {
public:
    /// Gas, brake, right and left. A lesson that has begun goes on where it stands.
    static void displayControls();
    /// The director has stopped the game for this one.
    static void displayHighSpeed();
    static void displayfrontLift();
    static void displayNitro();

    /// A panel is showing.
    static bool isOpen();
    /// Also while the control is held and the panel has gone.
    static bool isUnderWay() { return instance() && instance()->topic_ != TutorialStep::NONE; }
    /// Takes the open panel's step for the player.
    static void closeActiveTutorial();

private:
    /// The steps of the controls lesson, as they are stored.
    enum Step { Gas = 1, Brake, TurnRight, TurnLeft, Done };
    /// Where the awaited control stands.
    enum class Grip { None, Awaited, HeldByPlayer, HeldForPlayer };

    void bind(Bindings& scene) override;
    void onEnable() override;
    void update() override;
    /// Keeps the spot on its control when the window changes.
    void lateUpdate() override { placeSpot(); }

    static TutorialController& loadIfNeeded();
    void displayStep();
    void showSteering(int direction);
    void steered(int direction);
    void displayStunt(TutorialStep topic, TutorialButtons button);
    void highSpeedButtonClicked();
    void finishTopic();

    void await(TutorialButtons button);
    Routine animateAndShow();
    /// Over the control that is asked for and its key's name, for the hole and the frame to take in both.
    void placeSpot();
    void OnDown();
    void OnUp();
    void pressed(Grip grip);
    void released();
    void pauseWhileNotRiding();
    void setPace(float scale);

    Handle<Object> overlay_;
    Handle<Object> card_;
    Handle<Object> highSpeed_;
    Handle<Object> eventButton_;
    Handle<Object> pictures_;
    Handle<Image> maskBackground_;
    Handle<RectTransform> ring_;
    Handle<RectTransform> spot_;
    Handle<Object> framed_;
    Handle<Object> framedLabel_;
    Handle<Text> titleLabel_;
    Handle<Text> descriptionLabel_;
    Handle<Animator> demo_;

    TutorialStep topic_ = TutorialStep::NONE;
    int tutorialStep_ = Gas;
    TutorialButtons tutorialButton_ = TutorialButtons::GAS;
    Grip grip_ = Grip::None;
    /// The time scale that the lesson wants.
    float pace_ = 1.f;
    bool riding_ = true;
    bool runOver_ = false;
};

}  // namespace brakmoor
