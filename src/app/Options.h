// What a person may type after the program's name.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Math.h"

namespace CLI {
class App;
}

namespace brakmoor {

inline constexpr const char* kGameTitle = "Brakmoor: Moto";

struct Options {
    std::string dataFolder;
    /// The base address of all endpoints; empty for the built-in local server.
    std::string server;
    Size2 size{1280, 720};
    bool fullscreen = false;
    /// A push payload to hand over once the menu is up.
    std::string push;
};

const char* gameVersion();

/// Adds the options that the game and the scripted player share.
void addSharedOptions(CLI::App& program, Options& options);

/// The exit code when the program is to end at once, after --help, --version or a mistake.
std::optional<int> parseArguments(CLI::App& program, int count, char** arguments);

/// The game's folder under the user's XDG data folder.
std::string defaultDataFolder();

}  // namespace brakmoor
