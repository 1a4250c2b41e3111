// Commands that hand the bike to the autopilot.
#include <fmt/core.h>

#include "Player.h"
#include "autopilot/Autopilot.h"
#include "platform/base/Strings.h"
#include "race/bike/CarController.h"
#include "race/director/RunScore.h"
#include "race/director/RunState.h"

namespace brakmoor {
namespace {

/// "SECONDS", then the words of a RidingStyle. With "hold" among them the keys stay down afterwards.
void ride(Player& player, const std::string& argument) {
    // For "5 hold" the duration is "5" and the style " hold", which runs 5 / kStep = 300 frames.
    const std::string duration(split(argument, ' ').front());
    const std::string style = argument.substr(duration.size());
    // "hold" is this command's own word, so it is cut out before the style is parsed.
    Autopilot pilot(RidingStyle::parse(replaceAll(style, "hold", "")));
    // A run that ends early ends the ride too, without an error.
    for (int frames = roundToInt(numberArgument(duration) / Player::kStep);
         frames > 0 && !Autopilot::isRunOver(); --frames) {
        pilot.pressKeys();
        player.step();
    }
    // Keys left down would go on steering through the commands that follow.
    if (!contains(style, "hold")) Autopilot::releaseKeys();
}

float reading(std::string_view name) {
    const CarController& bike = *runState().carController;
    const RunScore& score = runScore();
    // Counts are turned into floats so that one range check serves all readings. The bike is read
    // through runState(), so a run must be under way.
    const std::pair<std::string_view, float> readings[] = {
        {"speed", bike.currentSpeed},
        {"x", bike.getPosition().x},
        {"metres", bike.metresRidden()},
        {"seconds", runState().gameTime()},
        {"crashes", static_cast<float>(runState().crashCount)},
        {"score", score.selfScore},
        {"passes", static_cast<float>(score.finalNearPassCount)},
        {"wheelie", score.finalFrontliftDuration},
        {"police", static_cast<float>(score.eliminatedPolice)},
    };
    const auto* found = std::ranges::find(readings, name, &std::pair<std::string_view, float>::first);
    if (found == std::end(readings)) throw std::runtime_error("a run has no such reading");
    return found->second;
}

/// "NAME LOW HIGH" checks a reading of the run; "NAME" prints it.
void checkRun(Player&, const std::string& argument) {
    const auto parts = words(argument);
    // An empty argument looks up "", which is no reading and so throws.
    const float value = reading(parts.empty() ? "" : parts[0]);
    if (parts.size() == 1) return fmt::print("{} {}\n", parts[0], value);
    // Both bounds are included, so "crashes 0 0" passes only without a crash. Written as a
    // negation, the test also fails a value that is not a number.
    if (parts.size() != 3 || !(value >= numberArgument(parts[1]) && value <= numberArgument(parts[2]))) {
        throw std::runtime_error(fmt::format("it is {}", value));
    }
}

}  // namespace

void addRideCommands(Commands& commands) {
    commands["ride"] = ride;
    commands["run"] = checkRun;
}

}  // namespace brakmoor
