// Commands for time, scenes and keys.
#include "Player.h"
#include "core/AppState.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/render/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/window/InputDevices.h"

namespace brakmoor {
namespace {

// Feeds the change and runs a step, so the game meets each change in a frame of its own. A name
// that stands for no key fails the script.
void setKey(Player& player, const std::string& name, bool down) {
    const auto key = keyNamed(name);
    if (!key) throw std::runtime_error("the game has no use for a key \"" + name + "\"");
    input().feedKey(*key, down);
    player.step();
}

}  // namespace

void addBasicCommands(Commands& commands) {
    commands["wait"] = [](Player& player, const std::string& duration) {
        player.wait(numberArgument(duration));
    };
    // A prefix is enough, so a script need not give the full scene name. One more step follows
    // once the scene is there.
    commands["scene"] = [](Player& player, const std::string& prefix) {
        player.waitFor("the scene " + prefix, [&] { return sceneName().starts_with(prefix); });
        player.step();
    };
    commands["load"] = [](Player& player, const std::string& name) {
        // The menus would have chosen the place and the light of a race scene, and the level goes by them.
        const std::vector<std::string_view> halves = split(name, '_');
        // The first part of the name is tried as a place and the last as a light; a part that is
        // neither leaves its setting alone. Both are set before the scene loads, because the level
        // reads them.
        if (const auto place = parseEnum<LevelType>(halves.front())) appState().setCurrentLevelType(*place);
        if (const auto light = parseEnum<WeatherType>(halves.back())) appState().currentWeatherType = *light;
        loadScene(name);
        player.wait(2 * Player::kStep);
    };
    commands["hold"] = [](Player& player, const std::string& name) { setKey(player, name, true); };
    commands["release"] = [](Player& player, const std::string& name) { setKey(player, name, false); };
    // Each setKey runs a step, so the key is down for one step and then let go.
    commands["key"] = [](Player& player, const std::string& name) {
        setKey(player, name, true);
        setKey(player, name, false);
    };
    commands["type"] = [](Player& player, const std::string& text) {
        input().feedText(text);
        player.step();
    };
    // Runs no step, unlike the key commands: the new deflection is met by whichever later command
    // lets time pass. The same goes for the tilt.
    commands["stick"] = [](Player&, const std::string& deflection) {
        input().feedStick(numberArgument(deflection));
    };
    commands["tilt"] = [](Player&, const std::string& acceleration) {
        input().feedTilt(numberArgument(acceleration));
    };
    // The clock moves on while no frame runs, as it does for an app that is out of sight, and
    // resume is told the same length of time.
    commands["background"] = [](Player& player, const std::string& duration) {
        player.runtime().pause();
        player.clock().advance(numberArgument(duration));
        player.runtime().resume(numberArgument(duration));
        player.step();
    };
    commands["shot"] = [](Player& player, const std::string& file) {
        if (!writeFile(file, encodePng(player.picture())))
            throw std::runtime_error("cannot write the picture " + file);
    };
    // Has its effect before the start: it asks for a drawing context in a script that takes no shot.
    commands["graphics"] = [](Player&, const std::string&) {};
    // "restart without FILE ...", "restart damaging FILE ...": the files of the data folder are lost while
    // the app is closed.
    commands["restart"] = [](Player& player, const std::string& argument) {
        const std::vector<std::string_view> named = words(argument);
        if (named.empty()) return player.restart();
        // A verb without a file after it, as in "restart without", is refused as well.
        if ((named.front() != "without" && named.front() != "damaging") || named.size() < 2)
            throw std::runtime_error("give 'without' or 'damaging' and the files");
        player.restart([&](const std::string& folder) {
            // Starts at 1, since word 0 is the verb.
            for (std::size_t index = 1; index < named.size(); ++index) {
                const std::filesystem::path file = std::filesystem::path(folder) / named[index];
                // remove gives false for a file that does not exist, so a misspelt name after
                // "without" stops the script instead of passing unnoticed.
                const bool lost = named.front() == "without" ? std::filesystem::remove(file)
                                                             : writeFile(file, "scribbled over");
                if (!lost) throw std::runtime_error("there is no " + file.string());
            }
        });
    };
}

}  // namespace brakmoor
