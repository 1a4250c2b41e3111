/*
 * Gathers key, pointer and stick events into the state that the game asks for during a frame. The
 * feed methods add to it as events come in. endFrame has to run after the frame has read it, or
 * presses would count again in the next; what is held stays.
 */
#include "platform/input/Input.h"

namespace brakmoor {
namespace {

constexpr float kStickDeadZone = 0.15f;
/// In g: how far the arrow keys lean a machine that has no sensor. Full lock at the usual sensitivity.
constexpr float kKeyTilt = 0.28f;

}  // namespace

float Input::horizontalAxis() const {
    const float keys = static_cast<float>(held(Key::Right)) - static_cast<float>(held(Key::Left));
    // Left and right together cancel out and let the stick through. Travel past the dead zone is
    // rescaled: 0.575 steers (0.575 - 0.15) / 0.85 = 0.5.
    return keys != 0.f ? keys : std::copysign(inverseLerp(kStickDeadZone, 1.f, std::abs(stick_)), stick_);
}

float Input::tilt() const {
    return sensorTilt_.value_or(horizontalAxis() * kKeyTilt);
}

void Input::feedKey(Key key, bool down) {
    const std::size_t bit = index(key);
    // Comes before the early return, so that another down event for a held key counts here but not
    // as a new press.
    if (down) repeated_[bit] = true;
    if (held_[bit] == down) return;
    held_[bit] = down;
    (down ? wentDown_ : wentUp_)[bit] = true;
}

void Input::feedPointer(const PointerEvent& event) {
    if (event.id == kMousePointer) mousePosition_ = event.position;
    const auto touch = std::ranges::find(touches_, event.id, &Touch::id);
    const bool isDown = touch != touches_.end();
    if (event.phase == PointerPhase::Down) {
        if (isDown) return;
        touches_.push_back({event.id, event.position, Vec2(0.f), true});
    } else if (event.phase != PointerPhase::Move) {
        if (!isDown) return;
        touches_.erase(touch);
    } else if (isDown) {
        touch->movement += event.position - touch->position;
        touch->position = event.position;
    }
    pointerEvents_.push_back(event);
}

void Input::releaseAll() {
    wentUp_ |= held_;
    held_.reset();
    stick_ = 0.f;
    while (!touches_.empty()) {
        // Each Cancel erases its touch in feedPointer, which ends the loop.
        feedPointer({touches_.back().id, PointerPhase::Cancel, touches_.back().position});
    }
}

void Input::endFrame() {
    wentDown_.reset();
    wentUp_.reset();
    repeated_.reset();
    pointerEvents_.clear();
    typedText_.clear();
    wheel_ = Vec2(0.f);
    for (Touch& touch : touches_) {
        touch.movement = Vec2(0.f);
        touch.began = false;
    }
}

}  // namespace brakmoor
