// The scripted player: runs the real game at a fixed step and acts on it through a person's input.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/Game.h"
#include "platform/base/Event.h"
#include "platform/graphics/Bitmap.h"
#include "platform/system/Clock.h"

namespace brakmoor {

class Window;

class Player {
public:
    static constexpr float kStep = 1.f / 60.f;
    /// Seconds of play after which a wait gives up.
    static constexpr float kPatience = 60.f;

    /// With `presenting`, every frame is drawn and shown in the window.
    Player(Options options, GameSetting setting, Window* presenting);

    Runtime& runtime() { return game_->runtime(); }
    /// Starts at the real time and then moves only with the script.
    ManualClock& clock() { return *clock_; }
    /// Ends the app and starts it again on the same folder, doing `meanwhile` to the folder in between.
    void restart(const std::function<void(const std::string& folder)>& meanwhile = {});

    /// Each of these throws when the engine logs an error.
    void step();
    /// Runs a frame and returns what it drew, as the window would show it. A picture drawn between frames
    /// could show a scene that has been built but not yet set up, which the window never shows.
    Bitmap picture();
    void wait(float duration);
    /// Throws, saying what it waited for, when the patience runs out.
    void waitFor(const std::string& what, const std::function<bool()>& happened, float patience = kPatience);

private:
    void step(bool draw, Bitmap* picture = nullptr);

    std::shared_ptr<ManualClock> clock_;
    Options options_;
    GameSetting setting_;
    Window* presenting_;
    std::optional<Game> game_;
    /// What the engine logged first as an error, for the message that ends the run.
    std::string firstError_;
    Subscription errorWatch_;
};

/// What a script's line may begin with. A command gets the rest of the line, and throws when it fails.
using Commands = std::map<std::string, std::function<void(Player&, const std::string&)>, std::less<>>;

void addBasicCommands(Commands& commands);
void addRideCommands(Commands& commands);
void addMonkeyCommand(Commands& commands);
void addStateCommands(Commands& commands);
void addLaunchCommands(Commands& commands);
void addInterfaceCommands(Commands& commands);

/// For a command's argument: throws unless the text is a number.
float numberArgument(std::string_view text);

}  // namespace brakmoor
