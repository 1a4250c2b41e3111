// What the player asks of the bike and the race, whichever control it came from.
#pragma once

#include "platform/Process.h"
#include "platform/base/Event.h"

namespace brakmoor {

struct ControlState {
    /// From -1 (full left) to 1.
    float steeringAngle = 0.f;
    /// Where the two steering buttons are taking the angle.
    float steeringTemp = 0.f;
    bool isGasPressed = false;
    bool isBrakePressed = false;
    /// A finger is on the steering wheel.
    bool isSteerPressed = false;
    bool isSteerLeftPressed = false;
    bool isSteerRightPressed = false;
};

inline ControlState& controls() {
    return state<ControlState>();
}

inline void ResetControls() {
    controls() = {};
}

struct ControlEvents {
    Event<> frontLiftPressed;
    Event<> frontLiftReleased;
    Event<> nitroPressed;
    Event<> nitroReleased;
    Event<> brakeButtonPressed;
    Event<> brakeButtonReleased;
    Event<> pausePressed;
    Event<> resumePressed;
    Event<> nextPressed;
    Event<> settingsPressed;
    Event<> restartPressed;
    Event<> homePressed;
    Event<> highScoresPressed;
    Event<> garagePressed;
};

inline ControlEvents& controlEvents() {
    return state<ControlEvents>();
}

}  // namespace brakmoor
