/*
 * Reads the options, opens the window, builds the game and hands its runtime to the window to run.
 * Exceptions from these steps meet in one handler, which tells both the terminal and an error box.
 */
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/Game.h"
#include "app/StartFailure.h"
#include "platform/graphics/Bitmap.h"
#include "platform/window/Window.h"

using namespace brakmoor;

int main(int count, char** arguments) {
    // Outside the try block because the handler needs the data folder, which is still empty if the
    // failure came before it was settled.
    Options options;
    try {
        CLI::App program("Weave a motorbike through four lanes of traffic.", "brakmoor");
        addSharedOptions(program, options);
        program.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
        // Tests whether there is a code, not its value: --help gives 0 and must still end the
        // program here.
        if (const auto exitCode = parseArguments(program, count, arguments)) return *exitCode;
        if (options.dataFolder.empty()) options.dataFolder = defaultDataFolder();

        // Declared before the game, so it is destroyed after it.
        Window window({.title = kGameTitle, .size = options.size, .fullscreen = options.fullscreen});
        const auto seed = static_cast<std::int32_t>(std::random_device()());
        Game game(options, {.hasGraphics = true, .scripted = false, .seed = seed});
        if (const auto icon = drawSvg(assets().read("icon.svg"))) window.setIcon(*icon);
        window.run(game.runtime());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        const std::string message = explainStartFailure(error, options.dataFolder);
        fmt::print(stderr, "brakmoor: {}\n", message);
        showErrorBox(kStartFailureTitle, message);
        return EXIT_FAILURE;
    }
}
