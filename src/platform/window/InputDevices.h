// Turns SDL's events from keys, mouse, fingers, gamepads and the tilt sensor into the game's Input.
#pragma once

#include <optional>
#include <string>

#include "platform/input/Input.h"

union SDL_Event;

namespace brakmoor {

class InputDevices {
public:
    InputDevices();
    ~InputDevices();
    InputDevices(const InputDevices&) = delete;
    InputDevices& operator=(const InputDevices&) = delete;

    void feed(const SDL_Event& event, float pixelsPerPoint);

private:
    int gamepads_ = 0;
};

/// The key with SDL's name for it ("Left Shift"), or with its name in `Key` ("PadA").
std::optional<Key> keyNamed(const std::string& name);

}  // namespace brakmoor
