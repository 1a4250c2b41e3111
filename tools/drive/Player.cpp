/*
 * Drives the game frame by frame on a clock that moves only by hand. Every public way of passing
 * time ends in the private step, which moves the clock by kStep, runs one frame and throws if the
 * engine has logged an error. The clock belongs to the player and not to the game, so game time
 * carries on across a restart.
 */
#include "Player.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/net/Http.h"
#include "platform/window/Window.h"

namespace brakmoor {

Player::Player(Options options, GameSetting setting, Window* presenting)
    // Today at noon, so that a script that lets hours pass stays within the day whenever it runs.
    : clock_(std::make_shared<ManualClock>(
          std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()) + std::chrono::hours(12))),
      options_(std::move(options)),
      setting_(std::move(setting)),
      presenting_(presenting) {
    setting_.clock = clock_;
    restart();
}

void Player::restart(const std::function<void(const std::string& folder)>& meanwhile) {
    // Dropped first, so that what the closing game logs does not land in firstError_.
    errorWatch_ = {};
    game_.reset();
    if (meanwhile) meanwhile(options_.dataFolder);
    game_.emplace(options_, setting_);
    firstError_.clear();
    errorWatch_ = engineLog().messageLogged.subscribe([this](const LogMessage& message) {
        if (message.type != LogType::Log && message.type != LogType::Warning && firstError_.empty())
            firstError_ = message.text;
    });
}

void Player::step() {
    step(presenting_ != nullptr);
}

void Player::step(bool draw, Bitmap* picture) {
    finishRequests();
    clock_->advance(kStep);
    runtime().frame(kStep, draw);
    // Taken between drawing and presenting, so it holds this very frame.
    if (picture) *picture = readWindow();
    if (presenting_) presenting_->present();
    if (engineLog().errorCount > 0) throw std::runtime_error("the engine logged an error: " + firstError_);
}

Bitmap Player::picture() {
    Bitmap drawn;
    step(true, &drawn);
    return drawn;
}

void Player::wait(float duration) {
    // Rounded to whole frames: 0.5 s is 30 of them, and less than half a step is none.
    for (int frames = roundToInt(duration / kStep); frames > 0; --frames) {
        step();
    }
}

void Player::waitFor(const std::string& what, const std::function<bool()>& happened, float patience) {
    // Asks before each frame and once more after the last, so something that has already happened
    // costs no frame.
    for (int frames = roundToInt(patience / kStep); !happened(); --frames) {
        if (frames == 0) throw std::runtime_error("gave up waiting for " + what);
        step();
    }
}

float numberArgument(std::string_view text) {
    float number = 0.f;
    if (!parseValue(text, number)) throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    return number;
}

}  // namespace brakmoor
