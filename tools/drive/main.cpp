/*
 * Plays a script on the game and turns the first failure into an error message and a failing exit
 * code. The script is read in full before anything starts, because its commands decide whether the
 * game needs graphics. The player is then built and each line is looked up by name and run in
 * order.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Player.h"
#include "Script.h"
#include "platform/base/Files.h"
#include "platform/window/Window.h"

using namespace brakmoor;

namespace {

void play(Player& player, const std::vector<ScriptLine>& script) {
    Commands commands;
    addBasicCommands(commands);
    addRideCommands(commands);
    addMonkeyCommand(commands);
    addStateCommands(commands);
    addLaunchCommands(commands);
    addInterfaceCommands(commands);

    for (const ScriptLine& line : script) {
        try {
            const auto command = commands.find(line.command);
            // Thrown inside the try, so an unknown command also gets its place in the message.
            if (command == commands.end()) throw std::runtime_error("there is no such command");
            command->second(player, line.argument);
        } catch (const std::exception& error) {
            // Reads like "run.txt:3: run seconds 0 1: it is 1.5".
            throw std::runtime_error(
                fmt::format("{}: {} {}: {}", line.place, line.command, line.argument, error.what()));
        }
    }
    // Some commands run no frame of their own; this one lets an error they cause still fail the
    // script.
    player.step();
}

}  // namespace

int main(int count, char** arguments) {
    try {
        Options options;
        GameSetting setting;
        bool showWindow = false;
        std::string scriptFile;
        CLI::App program("Plays the game from a script; see docs/scripted-player.md.", "brakmoor-drive");
        addSharedOptions(program, options);
        program.add_option("--seed", setting.seed, "Seed of the game's random numbers");
        program.add_flag("--window", showWindow, "Draw every frame in a window");
        program.add_option("SCRIPT", scriptFile, "The script to play")->required();
        if (const auto exitCode = parseArguments(program, count, arguments)) return *exitCode;

        const std::vector<ScriptLine> script = readScript(scriptFile);
        // Declared before the player, so the folder outlives the game that stores its data there.
        std::optional<TemporaryFolder> freshFolder;
        if (options.dataFolder.empty()) options.dataFolder = freshFolder.emplace().path();

        const auto needsPixels = [](const ScriptLine& line) {
            return line.command == "shot" || line.command == "graphics";
        };
        // These commands need drawing even without --window. The window is then created hidden and
        // the player gets a null pointer, so ordinary steps skip drawing.
        setting.hasGraphics = showWindow || std::ranges::any_of(script, needsPixels);
        std::optional<Window> window;
        if (setting.hasGraphics) window.emplace(WindowOptions{kGameTitle, options.size, false, !showWindow});

        Player player(options, setting, showWindow ? &*window : nullptr);
        play(player, script);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brakmoor-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
