// Runs one of the developer's scenes in assets/scenes/tools/: the icon studios and the rider previews.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "CaptureScreen.h"
#include "RiderPreview.h"
#include "Studio.h"
#include "app/Game.h"
#include "platform/base/Files.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/window/Window.h"

using namespace brakmoor;

// Everything runs inside one try block, so an exception from setup, loading or the main loop is
// printed to stderr and becomes a failing exit code.
int main(int count, char** arguments) {
    try {
        Options options;
        std::string scene;
        CLI::App program("Makes icons and previews riders; see docs/vehicles.md.", "brakmoor-studio");
        addSharedOptions(program, options);
        program.add_option("SCENE", scene, "bikes, tires, rider or full_body")->required();
        // A returned code ends the program here, before any folder or window is made.
        if (const auto exitCode = parseArguments(program, count, arguments)) return *exitCode;
        // Declared outside the condition, ahead of the window and the game, so that the folder
        // outlives both when the block unwinds.
        const TemporaryFolder freshFolder;
        if (options.dataFolder.empty()) options.dataFolder = freshFolder.path();

        Window window({.title = kGameTitle, .size = options.size});
        Game game(options, {.hasGraphics = true});
        auto& registry = state<ComponentRegistry>();
        // The names are registered before loadScene(), so that they are known when the scene is
        // loaded.
        registry.add<Studio>("Studio");
        registry.add<TireStudio>("TireStudio");
        registry.add<CaptureScreen>("CaptureScreen");
        registry.add<Test>("Test");
        registry.add<Test1>("Test1");
        loadScene("tools/" + scene);
        window.run(game.runtime());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brakmoor-studio: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
