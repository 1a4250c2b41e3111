// A script of the scripted player: one command a line, "#" for comments, and "include FILE" for steps that
// several scripts share.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brakmoor {

struct ScriptLine {
    /// "file:line", for messages.
    std::string place;
    std::string command;
    std::string argument;
};

/// Throws std::runtime_error, saying which line of which file, when a file cannot be read, an include
/// names no script or includes nest too deep.
std::vector<ScriptLine> readScript(const std::filesystem::path& file);

}  // namespace brakmoor
