// The whole game in one value: a Runtime with every folder's components registered and its seams connected.
#pragma once

#include "app/Options.h"
#include "platform/Runtime.h"

namespace brakmoor {

class Clock;

/// What differs between a person's game and a scripted one.
struct GameSetting {
    bool hasGraphics = false;
    /// Time passes only with the frames, and nothing outside the process is touched: no sound, no browser.
    bool scripted = true;
    std::int32_t seed = 1;
    /// The device's own when there is none.
    std::shared_ptr<Clock> clock;
};

class Game {
public:
    /// The first scene is loaded at the end of the first frame. Throws std::runtime_error with one line.
    Game(const Options& options, const GameSetting& setting);

    Runtime& runtime() { return runtime_; }

private:
    Runtime runtime_;
    Subscription pendingPush_;
};

/// Registers the components of every folder with the Runtime that is alive.
void registerGameComponents();
/// Provides a local stand-in for each of the platform's services.
void provideStandIns();

}  // namespace brakmoor
