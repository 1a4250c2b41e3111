/*
 * Routes one SDL event at a time into the shared input() object: feed() picks by event type, and
 * the helpers above it translate codes through constant tables and turn positions into pixels
 * counted from the bottom left. Those positions rest on screen().size, which Window::handleEvents
 * refreshes before it polls. The constructor starts the subsystems behind the gamepad and sensor
 * events, and the destructor ends them. keyNamed() searches the same keyboard table as key
 * presses.
 */
#include "platform/window/InputDevices.h"

#include <SDL.h>

#include "platform/base/Enum.h"

namespace brakmoor {
namespace {

constexpr Uint32 kSubsystems[] = {SDL_INIT_GAMECONTROLLER, SDL_INIT_SENSOR};
constexpr float kAxisRange = 32767.f;
// The comparison is strict: 9830 / 32767 is just under 0.3 and counts as released, 9831 as
// pressed.
constexpr float kTriggerPoint = 0.3f;

struct Binding {
    int code;
    Key key;
};

constexpr Binding kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_SPACE, Key::Space},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_c, Key::C},
    {SDLK_r, Key::R},
};

constexpr Binding kGamepadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadA},         {SDL_CONTROLLER_BUTTON_B, Key::PadB},
    {SDL_CONTROLLER_BUTTON_X, Key::PadX},         {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
    {SDL_CONTROLLER_BUTTON_BACK, Key::PadBack},   {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
};

constexpr Binding kTriggers[] = {{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, Key::Up},
                                 {SDL_CONTROLLER_AXIS_TRIGGERLEFT, Key::Down}};

std::optional<Key> boundKey(const auto& bindings, int code) {
    const auto found = std::ranges::find(bindings, code, &Binding::code);
    return found == std::end(bindings) ? std::nullopt : std::optional(found->key);
}

// A code without an entry in the table is dropped.
void feedBound(const auto& bindings, int code, bool down) {
    if (const auto key = boundKey(bindings, code)) input().feedKey(*key, down);
}

// SDL counts y down from the top: on a screen 720 pixels high, y = 100 is fed as 620.
void feedMouse(PointerPhase phase, Vec2 fromTopLeft) {
    input().feedPointer({kMousePointer, phase, {fromTopLeft.x, screen().size.y - fromTopLeft.y}});
}

void feedFinger(PointerPhase phase, const SDL_TouchFingerEvent& finger) {
    const Vec2 position = Vec2(finger.x, 1.f - finger.y) * Vec2(screen().size);
    // Finger ids are 64 bits wide; the mask keeps the low 31, so the pointer's number is never
    // negative.
    input().feedPointer({static_cast<int>(finger.fingerId & 0x7fffffff), phase, position});
}

}  // namespace

InputDevices::InputDevices() {
    // The game can do without either, so a failure here is no error.
    for (const Uint32 subsystem : kSubsystems) {
        SDL_InitSubSystem(subsystem);
    }
    // SDL sends updates only for opened sensors. The loop stops at the first accelerometer that
    // opens, so a single one feeds the tilt, and one that fails to open gives way to the next.
    for (int sensor = 0; sensor < SDL_NumSensors(); ++sensor) {
        if (SDL_SensorGetDeviceType(sensor) == SDL_SENSOR_ACCEL && SDL_SensorOpen(sensor)) break;
    }
}

InputDevices::~InputDevices() {
    for (const Uint32 subsystem : kSubsystems) {
        // This also closes the sensor and gamepads still open, which is why no handles are kept.
        SDL_QuitSubSystem(subsystem);
    }
}

void InputDevices::feed(const SDL_Event& event, float pixelsPerPoint) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return feedBound(kKeys, event.key.keysym.sym, event.type == SDL_KEYDOWN);
        case SDL_TEXTINPUT:
            return input().feedText(event.text.text);
        case SDL_MOUSEMOTION:
            // Mouse positions come in window points, unlike the fingers' fractions of the window,
            // so only they need the scale.
            return feedMouse(PointerPhase::Move, Vec2(event.motion.x, event.motion.y) * pixelsPerPoint);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return feedMouse(event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                             Vec2(event.button.x, event.button.y) * pixelsPerPoint);
        case SDL_MOUSEWHEEL:
            return input().feedWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
            return feedFinger(PointerPhase::Down, event.tfinger);
        case SDL_FINGERMOTION:
            return feedFinger(PointerPhase::Move, event.tfinger);
        case SDL_FINGERUP:
            return feedFinger(PointerPhase::Up, event.tfinger);
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, but on removal it is an instance id, hence the
            // lookup there. Only pads that open are counted.
            if (SDL_GameControllerOpen(event.cdevice.which)) input().hasGamepad = ++gamepads_ > 0;
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            input().hasGamepad = --gamepads_ > 0;
            // Keys are fed without their device, so the release cannot be limited to the pad that
            // left.
            return input().releaseAll();
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return feedBound(kGamepadButtons, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                input().feedStick(event.caxis.value / kAxisRange);
            // The left stick's axis gets here too, but has no entry in kTriggers.
            return feedBound(kTriggers, event.caxis.axis, event.caxis.value / kAxisRange > kTriggerPoint);
        case SDL_SENSORUPDATE: {
            // The sensor's axes are those of the upright phone, and the game holds it on its side.
            const float side = SDL_GetDisplayOrientation(0) == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? -1.f : 1.f;
            // Gravity wholly along this axis gives 1 or -1, and half of it 0.5 or -0.5.
            return input().feedTilt(side * event.sensor.data[1] / SDL_STANDARD_GRAVITY);
        }
        default:
            return;
    }
}

std::optional<Key> keyNamed(const std::string& name) {
    const auto key = boundKey(kKeys, SDL_GetKeyFromName(name.c_str()));
    // SDL's name wins: "Keypad Enter" gives Key::Return through the table. "PadA" is no SDL key
    // name, so the enum decides. Key::Count is never returned.
    const auto named = parseEnum<Key>(name);
    return key || named == Key::Count ? key : named;
}

}  // namespace brakmoor
