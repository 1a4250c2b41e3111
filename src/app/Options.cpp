/*
 * Turns the command line and the environment into the Options that start the game.
 * addSharedOptions ties the options to fields by reference, so the Options object must outlive the
 * parse. parseArguments then fills those fields or yields an exit code, and defaultDataFolder
 * supplies a folder when the caller finds that none was given.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/base/Strings.h"

namespace brakmoor {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;
constexpr int kUsageError = 2;

Size2 parseSize(const std::string& text) {
    const auto sides = split(text, 'x');
    Size2 size{0};
    const bool read = sides.size() == 2 && parseValue(sides[0], size.x) && parseValue(sides[1], size.y);
    // Clamping changes a side that is out of range, so the comparison rejects it: 100x720 would
    // become 120x720. The count of parts turns away 1280 and 1x2x3.
    if (!read || glm::clamp(size, kSmallestSide, kLargestSide) != size) {
        throw CLI::ValidationError("--size",
                                   fmt::format("give WxH, each from {} to {}", kSmallestSide, kLargestSide));
    }
    return size;
}

}  // namespace

const char* gameVersion() {
    return BRAKMOOR_VERSION;
}

void addSharedOptions(CLI::App& program, Options& options) {
    program.set_version_flag("--version", fmt::format("{} {}", kGameTitle, gameVersion()));
    program.add_option("--data-dir", options.dataFolder, "Folder for the saved game")->type_name("DIR");
    program.add_option("--server", options.server, "Game server (default: the built-in local one)")
        ->type_name("URL");
    const auto setSize = [&options](const std::string& text) { options.size = parseSize(text); };
    program.add_option_function<std::string>("--size", setSize, "Window size (default: 1280x720)")
        ->type_name("WxH");
    program.add_option("--push", options.push, "Hand over a push payload")->type_name("JSON");
}

std::optional<int> parseArguments(CLI::App& program, int count, char** arguments) {
    // CLI::Success, thrown for --help and --version, derives from ParseError and so must be caught
    // first; otherwise both would end with the usage error's code.
    try {
        program.parse(count, arguments);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return program.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", program.get_name(), error.what());
        return kUsageError;
    }
}

std::string defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is passed over in favour of HOME; /data gives
    // /data/brakmoor.
    if (dataHome && *dataHome == '/') return std::string(dataHome) + "/brakmoor";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("there is no home folder; name a folder with --data-dir");
    return std::string(home) + "/.local/share/brakmoor";
}

}  // namespace brakmoor
