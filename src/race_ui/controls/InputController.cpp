/*
 * Turns touch, tilt, keys and pad buttons into control state and control events. Touch handlers,
 * connected by name in bind, set flags or move the steering angle as they fire. Once a frame,
 * update deals with the back key, works out the steering from those flags or from the device, and
 * settles gas and brake for keys or automatic acceleration. Layout and sensitivity come from the
 * player's settings and follow them when they change. Keys go through the same methods as the
 * on-screen buttons, so both have the same effects.
 */
#include "race_ui/controls/InputController.h"

#include "core/AppState.h"
#include "core/player/DataController.h"
#include "platform/input/Input.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/graphics/Image.h"
#include "race/bike/CarController.h"
#include "race/director/ControlState.h"
#include "race/director/RaceScreens.h"
#include "race/director/RunState.h"
#include "race/director/Stunts.h"
#include "race_ui/hud/PauseController.h"
#include "race_ui/lesson/TutorialController.h"
#include "race_ui/results/GameOverController.h"
#include "race_ui/standings/RaceEndScreen.h"
#include "services/analytics/QXAnalytics.h"
#include "widgets/navigation/Overlay.h"
#include "widgets/overlays/PopupController.h"
#include "widgets/sound/MenuSoundController.h"

namespace brakmoor {
namespace {

constexpr float kPressedAlpha = 0.4f;
// With a sensitivity of 6 the tilt is multiplied by 3.6, so a reading of about 0.28 already gives
// full lock.
constexpr float kTiltGain = 0.6f;
/// The share of full lock from which a tilt counts as meant.
constexpr float kClearTilt = 0.4f;
/// Full locks per second.
constexpr float kCentringRate = 5.f;
// Negative, so steering fully right (1) turns the wheel picture to -100 degrees and fully left to
// 100.
constexpr float kWheelLockDegrees = -100.f;
/// Seconds of nitro that fill the gauge.
constexpr float kFullGauge = 8.f;
// A second press on exit within this time leaves the race; after it the question is withdrawn.
constexpr float kExitConfirmationTime = 3.f;

/// The buttons of the race's panels only click and pass the word on.
constexpr std::pair<const char*, Event<> ControlEvents::*> kPanelButtons[] = {
    {"homeClicked", &ControlEvents::homePressed},
    {"nextClicked", &ControlEvents::nextPressed},
    {"resumeClicked", &ControlEvents::resumePressed},
    {"settingsClicked", &ControlEvents::settingsPressed},
    {"highScoresClicked", &ControlEvents::highScoresPressed},
    {"garageClicked", &ControlEvents::garagePressed},
    {"restartClicked", &ControlEvents::restartPressed},
};

// The member pointer picks the event to raise, so panel buttons and the back key share one sound
// and one path.
void click(Event<> ControlEvents::*button) {
    MenuSoundController::playFromPool(AudioType::UI_CLICK);
    (controlEvents().*button).raise();
}

bool anyOf(bool (Input::*test)(Key) const, std::initializer_list<Key> keys) {
    return std::ranges::any_of(keys, [&](Key key) { return (input().*test)(key); });
}

// Decides on the front-lift button as well as the nitro button.
bool bikeHasNitro() {
    return getCarWithModel(appState().playerCar).upgradedNitro() > 0.f;
}

// The cycle runs TOP, HOOD, FRONT, BACK and round to TOP, which is also where an unlisted mode
// leads.
CameraMode viewAfter(CameraMode mode) {
    if (mode == CameraMode::TOP) return CameraMode::HOOD;
    if (mode == CameraMode::HOOD) return CameraMode::FRONT;
    return mode == CameraMode::FRONT ? CameraMode::BACK : CameraMode::TOP;
}

}  // namespace

void ControlModeMapping::bind(Bindings& scene) {
    scene.required("controlMode", controlMode);
    scene.required("accelerationMode", accelerationMode);
    // The record's own object is the root, so switching it on or off shows or hides the whole
    // layout.
    rootGO = scene.object();
    scene.optionalReference("gas", gasSprite);
    scene.optionalReference("brake", brakeSprite);
    scene.optionalReference("wheel", wheel);
    scene.value("stuntsPosition", stuntsPosition);
}

void InputController::bind(Bindings& scene) {
    scene.records("layout", controlModeMappings_);
    scene.reference("frontLiftButton", frontLiftButtonGO);
    scene.reference("nitroButton", nitroButtonGO);
    scene.reference("cameraButton", cameraButtonGO_);
    scene.reference("pauseButton", pauseButtonGO_);
    scene.reference("exitButton", exitButtonGO_);
    scene.reference("exitButtonConfirmation", exitButtonConfirmationGO_);
    scene.reference("nitroBar", nitroBar_);
    scene.required("barFullColor", barFullColor_);
    scene.required("barHalfColor", barHalfColor_);

    scene.handler("gasPressed", &InputController::gasPressed);
    scene.handler("gasReleased", &InputController::gasReleased);
    scene.handler("brakePressed", &InputController::brakePressed);
    scene.handler("brakeReleased", &InputController::brakeReleased);
    // These three handlers receive the pressed state as a bool, so one serves both press and
    // release.
    scene.handler("steerPressed", &InputController::setFlag<&ControlState::isSteerPressed>);
    scene.handler("steerLeftPressed", &InputController::setFlag<&ControlState::isSteerLeftPressed>);
    scene.handler("steerRightPressed", &InputController::setFlag<&ControlState::isSteerRightPressed>);
    scene.handler("steerDragged", &InputController::steerDragged);
    scene.handler("frontLiftPointerDown", &InputController::frontLiftPointerDown);
    scene.handler("frontLiftPointerUp", &InputController::frontLiftPointerUp);
    scene.handler("nitroPointerDown", &InputController::nitroPointerDown);
    scene.handler("nitroPointerUp", &InputController::nitroPointerUp);
    scene.handler("pauseClicked", &InputController::pauseClicked);
    scene.handler("toggleCamera", toggleCamera);
    for (const auto& [name, button] : kPanelButtons) {
        // The member pointer is copied into the handler, which runs long after this loop has
        // ended.
        scene.handler(name, [event = button] { click(event); });
    }
}

void InputController::onEnable() {
    // Read once here because the event below reports only later changes.
    sensitivity_ = DataController::sensitivity();
    listen(playerEvents().controlChanged, &InputController::enableSelectedControlGameObject);
    listen(playerEvents().accelerationChanged, &InputController::enableSelectedControlGameObject);
    listen(playerEvents().sensitivityChanged,
           [this](float newSensitivity) { sensitivity_ = newSensitivity; });
    // No pausing during the count-down. The end is raised before "go" is shown, so the button is
    // back by then.
    listen(raceEvents().screenTimerBegan, [this] { showPauseButton(false); });
    listen(raceEvents().screenTimerEnded, [this] { showPauseButton(true); });
}

void InputController::start() {
    enableSelectedControlGameObject();
    exitButtonGO_->setActive(isGameType(GameType::Multiplayer));
}

void InputController::enableSelectedControlGameObject() {
    controlMode = DataController::controlMode();
    accelerationMode = DataController::accelerationMode();
    // The layout about to be hidden may never report the release of a held pedal, which would then
    // stay pressed. Written directly, so no brake event is raised.
    controls().isGasPressed = false;
    controls().isBrakePressed = false;
    for (const ControlModeMapping& mapping : controlModeMappings_) {
        const bool matches =
            mapping.controlMode == controlMode && mapping.accelerationMode == accelerationMode;
        // A copy, kept for the pedals, the wheel and the button position. If no layout matches
        // both modes, all are hidden and the former copy stays in use.
        if (matches) currentMapping = mapping;
        mapping.rootGO->setActive(matches);
    }
    // Moves the nitro button's parent, so whatever else sits under it moves along.
    nitroButtonGO->parent()->setLocalPosition(Vec3(currentMapping.stuntsPosition, 0.f));
    showNitroButton(true);
    showFrontLiftButton(true);
}

void InputController::showNitroButton(bool state) {
    nitroButtonGO->setActive(state && bikeHasNitro());
}

void InputController::showFrontLiftButton(bool state) {
    frontLiftButtonGO->setActive(state && bikeHasNitro());
}

void InputController::showPauseButton(bool state) {
    pauseButtonGO_->setActive(state && !isGameType(GameType::Multiplayer));
}

// Raises no event, so it may be called each frame with the same value.
void InputController::setGas(bool pressed) const {
    controls().isGasPressed = pressed;
    if (currentMapping.gasSprite) currentMapping.gasSprite->setAlpha(pressed ? kPressedAlpha : 1.f);
}

void InputController::setBrake(bool pressed) const {
    // Set before the event is raised, so a listener that looks at the control state finds the new
    // value.
    controls().isBrakePressed = pressed;
    if (pressed) {
        controlEvents().brakeButtonPressed.raise();
    } else {
        controlEvents().brakeButtonReleased.raise();
    }
    if (currentMapping.brakeSprite) currentMapping.brakeSprite->setAlpha(pressed ? kPressedAlpha : 1.f);
}

void InputController::frontLiftPointerDown() {
    controlEvents().frontLiftPressed.raise();
}

void InputController::frontLiftPointerUp() {
    controlEvents().frontLiftReleased.raise();
}

void InputController::nitroPointerDown() {
    controlEvents().nitroPressed.raise();
}

void InputController::nitroPointerUp() {
    controlEvents().nitroReleased.raise();
}

void InputController::steerDragged(Vec2 pixels) {
    float& angle = controls().steeringAngle;
    // Adds to the present angle, measured against the screen's width so that resolution does not
    // matter. At sensitivity 6, a drag of 160 pixels on a screen 1920 wide adds 6 * 2 * 160 / 1920
    // = 1, from centre to full lock.
    angle =
        std::clamp(angle + sensitivity_ * 2.f * pixels.x / static_cast<float>(screen().size.x), -1.f, 1.f);
}

void InputController::update() {
    if (anyOf(&Input::wentDown, {Key::Escape, Key::PadStart})) backPressed();
    steer(frameTime().delta);
    // With JOYSTICK, readKeys settles the gas, automatic or not. In the other modes automatic gas
    // is set again each frame, since a change of layout clears it, and manual gas is left to the
    // touch handlers.
    if (controlMode == ControlMode::JOYSTICK) {
        readKeys();
    } else if (accelerationMode == AccelerationMode::AUTO) {
        controls().isGasPressed = true;
    }
    // Drawn after steer has run, so the wheel shows this frame's angle.
    if (currentMapping.wheel)
        currentMapping.wheel->setLocalEuler(kForward * (controls().steeringAngle * kWheelLockDegrees));
    showNitroLeft();
}

// Keeps two values apart: asked is what the player wants now, while the angle follows it smoothly
// and is what the control state carries.
void InputController::steer(float step) {
    ControlState& control = controls();
    float& angle = control.steeringAngle;
    float asked = 0.f;
    if (controlMode == ControlMode::GYRO) {
        asked = std::clamp(input().tilt() * sensitivity_ * kTiltGain, -1.f, 1.f);
        // At 60 frames a second this closes a third of the remaining gap each frame, which evens
        // out a shaky hand.
        angle = lerp(angle, asked, step * 20.f);
    } else if (controlMode == ControlMode::STEERING_WHEEL) {
        // While the wheel is held, steerDragged has already set the angle, so it is only read.
        // Once let go, it returns from full lock to the centre in 0.2 seconds.
        asked = control.isSteerPressed ? angle : 0.f;
        if (!control.isSteerPressed) angle = moveTowards(angle, 0.f, kCentringRate * step);
    } else if (controlMode == ControlMode::BUTTONS) {
        // Left wins when both buttons are held.
        asked = control.isSteerLeftPressed ? -1.f : static_cast<float>(control.isSteerRightPressed);
        // Smoothed twice: steeringTemp moves at a steady rate and the angle eases after it. At
        // sensitivity 6, steeringTemp goes from centre to full lock in 1/6 second and back in
        // 1/30, so letting go straightens the bike quickly.
        const float rate = sensitivity_ * (asked == 0.f ? kCentringRate : 1.f);
        control.steeringTemp = moveTowards(control.steeringTemp, asked, rate * step);
        angle = lerp(angle, control.steeringTemp, sensitivity_ * step);
    } else {
        asked = input().horizontalAxis();
        angle = lerp(angle, asked, 2.f * sensitivity_ * step);
    }
    // An asked value of 0.5 gives 1, -0.5 gives -1 and 0.3 gives 0. It is taken from asked rather
    // than the angle, so it falls to 0 on release while the angle is still centring.
    steered.raise(static_cast<int>(asked > kClearTilt) - static_cast<int>(asked < -kClearTilt));
}

void InputController::readKeys() {
    if (anyOf(&Input::wentDown, {Key::C, Key::PadBack})) toggleCamera();
    if (anyOf(&Input::wentDown, {Key::Space, Key::PadA})) frontLiftPointerDown();
    if (anyOf(&Input::wentUp, {Key::Space, Key::PadA})) frontLiftPointerUp();
    if (anyOf(&Input::wentDown, {Key::LeftShift, Key::RightShift, Key::PadX})) nitroPointerDown();
    if (anyOf(&Input::wentUp, {Key::LeftShift, Key::RightShift, Key::PadX})) nitroPointerUp();
    setGas(accelerationMode == AccelerationMode::AUTO || anyOf(&Input::held, {Key::Up, Key::PadY}));
    // Held against the control state, so that a brake held through a restart counts for the new run too.
    const bool braking = anyOf(&Input::held, {Key::Down, Key::PadB});
    // Acts only on a change, so the brake events are raised once for a press and once for a
    // release, not each frame.
    if (braking != controls().isBrakePressed) setBrake(braking);
}

void InputController::showNitroLeft() const {
    const float share = stunts().nitroTimeLeft / kFullGauge;
    nitroBar_->fillAmount = clamp01(share);
    // The colour shifts over the upper half of the gauge: 8 seconds give the full colour, 6 an
    // even mix and 4 the half colour.
    nitroBar_->setColor(lerp(barHalfColor_, barFullColor_, 2.f * share - 1.f));
}

// One press does one thing: the first open item in this order takes it and the method returns. The
// order therefore decides what closes first when several are open, and the race pauses only if
// none is.
void InputController::backPressed() {
    if (PopupController::isOpen()) return PopupController::dismiss();
    if (TutorialController::isOpen()) return TutorialController::closeActiveTutorial();
    if (RaceEndScreen::isOpen()) return RaceEndScreen::instance()->buttonContinueClicked();
    for (const OverlayKind kind : {OverlayKind::Store, OverlayKind::Settings}) {
        if (Overlay::isShown(kind)) return Overlay::find(kind)->backKeyPressed();
    }
    if (GameOverController::isOpen()) return click(&ControlEvents::homePressed);
    if (PauseController::isOpen()) return click(&ControlEvents::resumePressed);
    pauseClicked();
}

// Reached from the button and from the back key, which works even while the button is hidden, so
// the conditions are checked here and not left to the button.
void InputController::pauseClicked() {
    if (isGameType(GameType::Multiplayer)) {
        // While the question shows, a further press goes home, so its timer is not started a
        // second time.
        if (exitButtonConfirmationGO_->activeSelf()) return click(&ControlEvents::homePressed);
        startRoutine(askToConfirmExit());
        return;
    }
    const bool crashed = runState().carController->carStatus == CarStatus::CRASHED;
    if (!pauseButtonGO_->isActive() || crashed || raceScreens().isContinueOfferOpen()) return;
    // Hidden before the event goes out, which also makes a repeated press return at the check
    // above. The screenTimerEnded listener shows it again.
    showPauseButton(false);
    click(&ControlEvents::pausePressed);
}

// The question replaces the camera button for its three seconds, then the two change back.
Routine InputController::askToConfirmExit() {
    exitButtonConfirmationGO_->setActive(true);
    cameraButtonGO_->setActive(false);
    co_await seconds(kExitConfirmationTime);
    exitButtonConfirmationGO_->setActive(false);
    cameraButtonGO_->setActive(true);
}

void InputController::toggleCamera() {
    const CameraMode view = viewAfter(DataController::cameraMode());
    // Only the player's setting is changed here; the camera itself is not touched. The event
    // logged below carries the new view, not the one being left.
    DataController::cameraMode.set(view);
    QXAnalytics::LogEvent("camera_changed",
                          {{"camera", view}, {"vehicle_id", runState().carController->model}});
}

}  // namespace brakmoor
