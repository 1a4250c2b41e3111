// The controls of a race: shows the layout the player chose, and turns touch, tilt and keys into the control
// state.
#pragma once

#include "core/Enums.h"
#include "platform/base/Event.h"
#include "platform/scene/Scene.h"
#include "race/director/ControlState.h"

namespace brakmoor {

class Image;

/// The on-screen layout for one pair of steering and gas handling.
struct ControlModeMapping {
    ControlMode controlMode = ControlMode::GYRO;
    AccelerationMode accelerationMode = AccelerationMode::MANUEL;
    Handle<Object> rootGO;
    // A layout may lack any of these.
    Handle<Image> gasSprite;
    Handle<Image> brakeSprite;
    Handle<Object> wheel;
    /// Where this layout has room for the nitro and front-lift buttons.
    Vec2 stuntsPosition{0.f};

    void bind(Bindings& scene);
};

class InputController : public Component, public Singleton<InputController> {
public:
    ControlMode controlMode = ControlMode::GYRO;
    AccelerationMode accelerationMode = AccelerationMode::MANUEL;
    ControlModeMapping currentMapping;
    Handle<Object> frontLiftButtonGO;
    Handle<Object> nitroButtonGO;
    /// Each frame, where the player steers: -1, 0 or 1. A tilt must be clear to count.
    Event<int> steered;

    void gasPressed() { setGas(true); }
    void gasReleased() { setGas(false); }
    void brakePressed() { setBrake(true); }
    void brakeReleased() { setBrake(false); }
    void frontLiftPointerDown();
    void frontLiftPointerUp();
    void nitroPointerDown();
    void nitroPointerUp();

    /// A bike without nitro has neither of these two.
    void showNitroButton(bool state);
    void showFrontLiftButton(bool state);
    /// An online race has none.
    void showPauseButton(bool state);

private:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void start() override;
    void update() override;
    /// Before everything that reads the control state.
    int order() const override { return -30; }

    void enableSelectedControlGameObject();
    void setGas(bool pressed) const;
    void setBrake(bool pressed) const;
    template <bool ControlState::*flag>
    void setFlag(bool isPressed) {
        controls().*flag = isPressed;
    }
    void steerDragged(Vec2 pixels);
    void steer(float step);
    void readKeys();
    void showNitroLeft() const;

    void backPressed();
    void pauseClicked();
    Routine askToConfirmExit();
    static void toggleCamera();

    std::vector<ControlModeMapping> controlModeMappings_;
    Handle<Object> cameraButtonGO_;
    Handle<Object> pauseButtonGO_;
    Handle<Object> exitButtonGO_;
    Handle<Object> exitButtonConfirmationGO_;
    Handle<Image> nitroBar_;
    Color barFullColor_;
    Color barHalfColor_;
    float sensitivity_ = 6.f;
};

}  // namespace brakmoor
