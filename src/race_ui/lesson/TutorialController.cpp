/*
 * Runs the lessons as a state machine over topic_, tutorialStep_ and grip_. For a button, await()
 * frames the control and slows the game, pressed() restores the speed, and released() logs the
 * action and moves on. Steering steps leave grip_ at None and advance through steered(). Overlay
 * touches, the player's own input and closeActiveTutorial() all lead into these same functions.
 * The wanted time scale is kept in pace_ and applied only while riding_, so a lesson can be set
 * aside and resumed.
 */
#include "race_ui/lesson/TutorialController.h"

#include "core/player/DataController.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "race/bike/CarController.h"
#include "race/director/RunState.h"
#include "race/sound/SoundController.h"
#include "race_ui/controls/InputController.h"
#include "race_ui/lesson/LessonWords.h"
#include "services/analytics/QXAnalytics.h"
#include "widgets/sound/MenuSoundController.h"
#include "widgets/trainer/VeilHole.h"

namespace brakmoor {
namespace {

// Time scales.
constexpr float kAwaitingPace = 0.1f;
constexpr float kSteeringPace = 0.3f;
// Seconds.
constexpr float kHighlightTime = 0.6f;
constexpr float kLongestPedalHold = 3.f;
/// In screen widths.
constexpr float kHoleRadius = 0.2f;
// Added to both width and height: a spot of 100 by 60 gets a ring of 116 by 76.
constexpr float kRingClearance = 16.f;

/// The reports know each action by its place in this list.
constexpr std::array<std::string_view, 12> kFunnel{
    "show_gas",       "press_gas",       "show_brake", "press_brake", "show_turn_right", "press_turn_right",
    "show_turn_left", "press_turn_left", "show_nitro", "press_nitro", "show_lift_front", "press_lift_front"};

void logAction(const std::string& action) {
    // "press_brake" is reported as 3. A name that is not in the list would be reported as 12, the
    // list's length.
    const int index = static_cast<int>(std::ranges::find(kFunnel, action) - kFunnel.begin());
    QXAnalytics::LogEvent("control_tutorial", {{"index", index}, {"action", action}});
}

struct TaughtControl {
    /// In the funnel, the title's term and the card's pictures.
    std::string name;
    // Member pointers let OnDown() and OnUp() work whichever control is being taught through the
    // same InputController calls as the real one.
    void (InputController::*press)();
    void (InputController::*release)();
    // Null if the layout has no such control; await() then frames the card's pictures instead.
    Object* target;
    /// The key's name beside or under the control, where the layout shows one.
    Object* label = nullptr;
};

// Reads the layout in use at the moment of the call, so the result is fetched again for each press
// and release. InputController must exist.
TaughtControl taught(TutorialButtons button) {
    using Controls = InputController;
    const Controls& shown = *Controls::instance();
    const auto objectOf = [](const Handle<Image>& pedal) { return pedal ? &pedal->object() : nullptr; };
    const auto keyLabel = [&](std::string_view name) {
        return shown.currentMapping.rootGO ? shown.currentMapping.rootGO->find(name) : nullptr;
    };
    switch (button) {
        case TutorialButtons::GAS:
            return {"gas", &Controls::gasPressed, &Controls::gasReleased,
                    objectOf(shown.currentMapping.gasSprite), keyLabel("gasKey")};
        case TutorialButtons::BRAKE:
            return {"brake", &Controls::brakePressed, &Controls::brakeReleased,
                    objectOf(shown.currentMapping.brakeSprite), keyLabel("brakeKey")};
        case TutorialButtons::NITRO:
            return {"nitro", &Controls::nitroPointerDown, &Controls::nitroPointerUp,
                    shown.nitroButtonGO.get(), keyLabel("nitroKey")};
        default:
            return {"lift_front", &Controls::frontLiftPointerDown, &Controls::frontLiftPointerUp,
                    shown.frontLiftButtonGO.get(), keyLabel("frontLiftKey")};
    }
}

// If no child bears the name, all of them are hidden.
void showOnly(Object& parent, std::string_view childName) {
    for (Object& child : parent.children()) {
        child.setActive(child.name == childName);
    }
}

}  // namespace

void TutorialController::bind(Bindings& scene) {
    scene.reference("overlay", overlay_);
    scene.reference("card", card_);
    scene.reference("highSpeed", highSpeed_);
    scene.reference("eventButton", eventButton_);
    scene.reference("pictures", pictures_);
    scene.reference("maskBackground", maskBackground_);
    scene.reference("ring", ring_);
    scene.reference("spot", spot_);
    scene.reference("titleLabel", titleLabel_);
    scene.reference("descriptionLabel", descriptionLabel_);
    scene.reference("demo", demo_);
    scene.handler("OnDown", &TutorialController::OnDown);
    scene.handler("OnUp", &TutorialController::OnUp);
    scene.handler("highSpeedButtonClicked", &TutorialController::highSpeedButtonClicked);
}

void TutorialController::onEnable() {
    // Nitro and front lift report through events, while the pedals are polled in update(). A
    // release counts only if the press was the player's own.
    const auto watch = [this](TutorialButtons button, Event<>& down, Event<>& up) {
        listen(down, [this, button] {
            if (tutorialButton_ == button && grip_ == Grip::Awaited && riding_) pressed(Grip::HeldByPlayer);
        });
        listen(up, [this, button] {
            if (tutorialButton_ == button && grip_ == Grip::HeldByPlayer) released();
        });
    };
    watch(TutorialButtons::NITRO, controlEvents().nitroPressed, controlEvents().nitroReleased);
    watch(TutorialButtons::FRONTLIFT, controlEvents().frontLiftPressed, controlEvents().frontLiftReleased);
    listen(InputController::instance()->steered, &TutorialController::steered);
    listen(raceEvents().gameEnded, [this] { runOver_ = true; });
    listen(raceEvents().gameStarted, [this] { runOver_ = false; });
}

TutorialController& TutorialController::loadIfNeeded() {
    if (!instance()) instantiate("UI/Tutorial");
    SoundController::instance()->fadeOutCarEngineVolume();
    return *instance();
}

bool TutorialController::isOpen() {
    return instance() && (instance()->card_->isActive() || instance()->highSpeed_->isActive());
}

void TutorialController::displayControls() {
    const int stored = DataController::tutorialStep();
    // A stored step outside 1 to 4 starts nothing.
    if (isUnderWay() || stored < Gas || stored >= Done) return;
    TutorialController& lesson = loadIfNeeded();
    lesson.topic_ = TutorialStep::CONTROLS;
    // With the automatic throttle there is no gas to learn.
    const bool automatic = DataController::accelerationMode() == AccelerationMode::AUTO;
    // The automatic throttle raises a stored 1 (Gas) to 2 (Brake), but leaves a stored 3
    // (TurnRight) alone.
    lesson.tutorialStep_ = std::max<int>(stored, automatic ? Brake : Gas);
    lesson.displayStep();
}

void TutorialController::displayHighSpeed() {
    TutorialController& lesson = loadIfNeeded();
    lesson.topic_ = TutorialStep::HIGHSPEED;
    lesson.highSpeed_->setActive(true);
    InputController::instance()->showPauseButton(false);
}

void TutorialController::displayfrontLift() {
    loadIfNeeded().displayStunt(TutorialStep::FRONTLIFT, TutorialButtons::FRONTLIFT);
}

void TutorialController::displayNitro() {
    loadIfNeeded().displayStunt(TutorialStep::NITRO, TutorialButtons::NITRO);
}

void TutorialController::displayStunt(TutorialStep topic, TutorialButtons button) {
    topic_ = topic;
    // The button stays away until finishTopic(), which pressed() calls for the stunts.
    InputController::instance()->showPauseButton(false);
    await(button);
}

void TutorialController::displayStep() {
    if (tutorialStep_ == Gas) return await(TutorialButtons::GAS);
    if (tutorialStep_ == Brake) return await(TutorialButtons::BRAKE);
    if (tutorialStep_ == TurnRight) return showSteering(1);
    if (tutorialStep_ == TurnLeft) return showSteering(-1);

    card_->setActive(false);
    setPace(1.f);
    // Cleared before the event goes out, so its listeners already find isUnderWay() false.
    topic_ = TutorialStep::NONE;
    // Steps along the way are counted in tutorialStep_ alone; here only the finished lesson is
    // stored.
    DataController::tutorialStep.set(Done);
    DataController::shouldDisplayTutorialForControls.set(false);
    raceEvents().tutorialEnded.raise();
}

void TutorialController::showSteering(int direction) {
    const std::string name = direction > 0 ? "turn_right" : "turn_left";
    // Steering has no veil to wait for, so the slow pace starts with the card.
    setPace(kSteeringPace);
    titleLabel_->setTerm("lesson_" + name);
    descriptionLabel_->setText(steeringInstruction(direction));
    showOnly(*pictures_, "steering");
    showOnly(*pictures_->find("device"), steeringPicture());
    card_->setActive(true);
    demo_->play(name);
    logAction("show_" + name);
}

void TutorialController::steered(int direction) {
    // Gives 1 at TurnRight, -1 at TurnLeft and 0 at any other step, so steering during the pedal
    // steps is ignored.
    const int wanted =
        static_cast<int>(tutorialStep_ == TurnRight) - static_cast<int>(tutorialStep_ == TurnLeft);
    if (topic_ != TutorialStep::CONTROLS || !riding_ || wanted == 0 || direction != wanted) return;
    playClick();
    logAction(direction > 0 ? "press_turn_right" : "press_turn_left");
    ++tutorialStep_;
    displayStep();
}

void TutorialController::await(TutorialButtons button) {
    const TaughtControl control = taught(button);
    tutorialButton_ = button;
    // A press counts from here on for nitro and front lift, even while the veil is still closing.
    grip_ = Grip::Awaited;
    titleLabel_->setTerm("lesson_" + control.name);
    descriptionLabel_->setText(instructionFor(button));
    showOnly(*pictures_, control.name);
    card_->setActive(true);
    framed_ = control.target ? control.target : pictures_.get();
    framedLabel_ = control.label;
    // The slow pace is left to this routine, which sets it after the veil has closed.
    startRoutine(animateAndShow());
    logAction("show_" + control.name);
}

Routine TutorialController::animateAndShow() {
    maskBackground_->object().setActive(true);
    // Cannot wait for lateUpdate(), because the ring takes its size from the spot on the next
    // line.
    placeSpot();
    // The hole is wide enough to take in the neighbouring controls too.
    ring_->setSize(spot_->size() + kRingClearance);
    co_await maskBackground_->object().get<VeilHole>()->closeIn(spot_, kHoleRadius, kHighlightTime);
    // Besides taking touches, this object's active state tells update() that the highlight is over
    // and a held pedal may count.
    eventButton_->setActive(true);
    setPace(kAwaitingPace);
}

void TutorialController::placeSpot() {
    // Nothing is framed until the first await(), though lateUpdate() calls this from the start.
    if (!framed_) return;
    Rect area = framed_->get<RectTransform>()->worldRect();
    if (framedLabel_ && framedLabel_->isActive()) {
        const Rect label = framedLabel_->get<RectTransform>()->worldRect();
        // Joins both rectangles. An area from (10, 10) to (50, 50) and a label from (0, 40) to
        // (30, 70) give a corner at (0, 10) and a size of 50 by 60.
        const Vec2 low = glm::min(area.min, label.min);
        area = {low, glm::max(area.max(), label.max()) - low};
    }
    spot_->setSize(area.size);
    spot_->centerOn(area.center());
}

void TutorialController::OnDown() {
    if (grip_ != Grip::Awaited) return;
    // grip_ has to leave Awaited before the control is pressed; otherwise an event raised by that
    // press would be taken for the player's own.
    pressed(Grip::HeldForPlayer);
    (*InputController::instance().*taught(tutorialButton_).press)();
}

void TutorialController::OnUp() {
    // If the time limit has already let go, grip_ has moved on and the late end of the touch is
    // ignored.
    if (grip_ != Grip::HeldForPlayer) return;
    (*InputController::instance().*taught(tutorialButton_).release)();
    // Comes after the control's release: in the controls lesson it may await the next button, and
    // tutorialButton_ would then name the wrong control.
    released();
}

void TutorialController::pressed(Grip grip) {
    grip_ = grip;
    // A quick player can press before the veil has closed. Left running, animateAndShow() would
    // then bring eventButton_ back and slow the game in the middle of the hold.
    stopAllRoutines();
    maskBackground_->object().setActive(false);
    eventButton_->setActive(false);
    card_->setActive(false);
    setPace(1.f);
    // A stunt is finished at the press, though topic_ stays set until the release. The controls
    // lesson goes on only at the release or the time limit.
    if (topic_ != TutorialStep::CONTROLS) return finishTopic();
    // A hold made for the player must go through OnUp() so that the control itself is let go. The
    // player's own hold only moves the lesson on.
    invoke("release", kLongestPedalHold, [this] { grip_ == Grip::HeldForPlayer ? OnUp() : released(); });
}

void TutorialController::released() {
    grip_ = Grip::None;
    // Without this, the timer of a short press could fire during the next step and skip it.
    cancelInvoke("release");
    // The "press_" action is logged when the hold ends, while tutorialButton_ still names its
    // control.
    logAction("press_" + taught(tutorialButton_).name);
    if (topic_ == TutorialStep::CONTROLS) {
        ++tutorialStep_;
        return displayStep();
    }
    if (topic_ == TutorialStep::NITRO) runState().willDisplayTutorialForNitro = false;
    topic_ = TutorialStep::NONE;
}

void TutorialController::highSpeedButtonClicked() {
    highSpeed_->setActive(false);
    // finishTopic() picks its branch by topic_, so the topic may be cleared only afterwards.
    finishTopic();
    topic_ = TutorialStep::NONE;
}

// Ends the high speed, nitro and front lift lessons, the last through the final branch. The
// controls lesson ends in displayStep() instead.
void TutorialController::finishTopic() {
    playClick();
    SoundController::instance()->fadeInCarEngineVolume();
    InputController::instance()->showPauseButton(true);
    if (topic_ == TutorialStep::HIGHSPEED) {
        DataController::shouldDisplayTutorialForHighSpeed.set(false);
        raceEvents().highSpeedTutorialEnded.raise();
    } else if (topic_ == TutorialStep::NITRO) {
        DataController::shouldDisplayTutorialForNitro.set(false);
        raceEvents().nitroTutorialEnded.raise();
    } else {
        DataController::shouldDisplayTutorialForFrontLift.set(false);
        raceEvents().frontLiftTutorialEnded.raise();
    }
}

void TutorialController::closeActiveTutorial() {
    if (!isOpen()) return;
    TutorialController& lesson = *instance();
    if (lesson.topic_ == TutorialStep::HIGHSPEED) return lesson.highSpeedButtonClicked();
    // With the card open, a grip other than Awaited means a steering step, so steered() is given
    // the very direction it waits for.
    if (lesson.grip_ != Grip::Awaited) return lesson.steered(lesson.tutorialStep_ == TurnRight ? 1 : -1);
    // Press and release follow at once, so the control gets a brief tap and the lesson passes
    // through its usual states.
    lesson.OnDown();
    lesson.OnUp();
}

void TutorialController::update() {
    // Goes first so that riding_ is up to date for the tests below.
    pauseWhileNotRiding();
    if (card_->isActive() && (input().wentDown(Key::Return) || input().wentDown(Key::Space)))
        return closeActiveTutorial();
    // Past this line only the pedals can be awaited, which is why the choice below needs no more
    // than gas or brake.
    if (topic_ != TutorialStep::CONTROLS || !riding_) return;

    // A pedal that is down already counts too, but only once its card has had time to be read.
    const bool pedalDown =
        tutorialButton_ == TutorialButtons::GAS ? controls().isGasPressed : controls().isBrakePressed;
    if (grip_ == Grip::Awaited && pedalDown && eventButton_->activeSelf()) pressed(Grip::HeldByPlayer);
    if (grip_ == Grip::HeldByPlayer && !pedalDown) released();
}

/// A crash, a pause or the end of the run puts a lesson aside until the player rides again.
void TutorialController::pauseWhileNotRiding() {
    const RunState& run = runState();
    const bool riding = run.isInGame() && !runOver_ && run.carController->carStatus != CarStatus::CRASHED;
    // exchange() stores the new state and returns the old one, so the rest runs only when riding
    // starts or stops.
    if (std::exchange(riding_, riding) == riding) return;
    overlay_->setActive(riding);
    // A crash at pace 0.1 puts the clock back to 1, and riding again restores 0.1. While the game
    // is paused the scale is left as it is.
    if (pace_ != 1.f && run.gameStatus != GameStatus::PAUSED) frameTime().scale = riding ? pace_ : 1.f;
}

void TutorialController::setPace(float scale) {
    pace_ = scale;
    // When not riding, the pace is only remembered; pauseWhileNotRiding() applies it on the return
    // if it differs from 1.
    if (riding_) frameTime().scale = scale;
}

}  // namespace brakmoor
