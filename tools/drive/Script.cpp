/*
 * Flattens a script and everything it includes into one list of commands, in the order they are to
 * run. The text of a file is read whole, then walked line by line; an include is expanded on the
 * spot by recursion, so its steps land between the lines around it. Each entry keeps the place it
 * was written, and any failure throws before a list is returned.
 */
#include "Script.h"

#include <fmt/core.h>

#include "platform/base/Files.h"
#include "platform/base/Strings.h"

namespace brakmoor {
namespace {

/// Enough for steps within steps; a script that includes itself, or one that includes it, runs into it.
constexpr int kDeepestInclude = 8;

std::string read(const std::filesystem::path& file, std::string_view place) {
    auto text = readFile(file);
    if (!text) throw std::runtime_error(fmt::format("{}cannot read the script {}", place, file.string()));
    return std::move(*text);
}

void append(const std::filesystem::path& file, std::string_view text, std::vector<ScriptLine>& lines,
            int depth) {
    int number = 0;
    for (const std::string_view written : split(text, '\n')) {
        // Blank lines and comments count too, so the number is the one an editor shows.
        ++number;
        const std::string_view line = trimmed(written);
        if (line.empty() || line.starts_with('#')) continue;
        const std::string command(words(line).front());
        const std::string argument(trimmed(line.substr(command.size())));
        const std::string place = fmt::format("{}:{}", file.string(), number);
        if (command != "include") {
            lines.push_back({place, command, argument});
            continue;
        }
        if (argument.empty()) throw std::runtime_error(place + ": include names no script");
        // The first script has depth 0, so eight includes may nest and the ninth throws.
        if (depth == kDeepestInclude) {
            throw std::runtime_error(
                fmt::format("{}: include {}: includes nest more than {} deep; does a script include itself?",
                            place, argument, kDeepestInclude));
        }
        // Relative to the including script, not to the working folder.
        const std::filesystem::path included = file.parent_path() / argument;
        append(included, read(included, place + ": include: "), lines, depth + 1);
    }
}

}  // namespace

std::vector<ScriptLine> readScript(const std::filesystem::path& file) {
    std::vector<ScriptLine> lines;
    append(file, read(file, ""), lines, 0);
    return lines;
}

}  // namespace brakmoor
