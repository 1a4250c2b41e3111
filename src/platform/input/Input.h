// What the player's hands did since the last frame. The window, the scripted player and tests feed it.
#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "platform/Process.h"

namespace brakmoor {

/// The keys and gamepad buttons the game listens to.
enum class Key {
    Escape,
    Return,
    Space,
    Backspace,
    Delete,
    Home,
    End,
    Left,
    Right,
    Up,
    Down,
    LeftShift,
    RightShift,
    C,
    R,
    PadA,
    PadB,
    PadX,
    PadY,
    PadBack,
    PadStart,
    Count
};

enum class PointerPhase { Down, Move, Up, Cancel };

/// The mouse is a finger too, and the only one that also moves while it is not down.
inline constexpr int kMousePointer = -1;

struct PointerEvent {
    int id = kMousePointer;
    PointerPhase phase = PointerPhase::Move;
    /// Pixels from the lower left corner.
    Vec2 position{0.f};
};

/// A pointer that is down.
struct Touch {
    int id = kMousePointer;
    Vec2 position{0.f};
    /// Since the last frame.
    Vec2 movement{0.f};
    bool began = false;
};

class Input {
public:
    bool held(Key key) const { return held_[index(key)]; }
    bool wentDown(Key key) const { return wentDown_[index(key)]; }
    bool wentUp(Key key) const { return wentUp_[index(key)]; }
    /// Went down, or is held long enough to repeat as in a text field.
    bool repeated(Key key) const { return repeated_[index(key)]; }
    /// Hides this frame's press from whoever asks later.
    void consume(Key key) { wentDown_[index(key)] = false; }

    /// Steering from -1 (left) to 1 by the gamepad's stick or the arrow keys.
    float horizontalAxis() const;
    /// Sideways acceleration in g, positive to the right: from the sensor, or else from the axis above.
    float tilt() const;
    bool hasTiltSensor() const { return sensorTilt_.has_value(); }

    /// This frame's, in the order they happened.
    const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
    const std::vector<Touch>& touches() const { return touches_; }
    Vec2 mousePosition() const { return mousePosition_; }
    /// Notches this frame; y is positive away from the player.
    Vec2 wheel() const { return wheel_; }
    /// UTF-8 typed this frame.
    const std::string& typedText() const { return typedText_; }

    void feedKey(Key key, bool down);
    void feedPointer(const PointerEvent& event);
    void feedWheel(Vec2 notches) { wheel_ += notches; }
    void feedText(std::string_view text) { typedText_ += text; }
    void feedStick(float deflection) { stick_ = deflection; }
    void feedTilt(float acceleration) { sensorTilt_ = acceleration; }
    /// Lets go of every key and cancels every touch, as when the app goes away.
    void releaseAll();
    /// Forgets what belonged to the frame that ends.
    void endFrame();

    /// Set by a text field with the focus, so that the window sends typed text.
    bool wantsText = false;
    bool hasGamepad = false;

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }

    Keys held_;
    Keys wentDown_;
    Keys wentUp_;
    Keys repeated_;
    std::vector<PointerEvent> pointerEvents_;
    std::vector<Touch> touches_;
    Vec2 mousePosition_{-1.f};
    Vec2 wheel_{0.f};
    std::string typedText_;
    float stick_ = 0.f;
    std::optional<float> sensorTilt_;
};

inline Input& input() {
    return state<Input>();
}

}  // namespace brakmoor
