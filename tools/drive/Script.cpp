#include "Script.h"

#include <fmt/core.h>

#include "platform/base/Files.h"
#include "platform/base/Strings.h"

namespace brakmoor {
namespace {

constexpr int kDeepestInclude = 8;

void append(const std::filesystem::path& file, std::vector<ScriptLine>& lines, int depth) {
    const auto text = readFile(file);
    if (!text || depth > kDeepestInclude) throw std::runtime_error("cannot read the script " + file.string());
    int number = 0;
    for (const std::string_view written : split(*text, '\n')) {
        ++number;
        const std::string_view line = trimmed(written);
        if (line.empty() || line.starts_with('#')) continue;
        const std::string command(words(line).front());
        const std::string argument(trimmed(line.substr(command.size())));
        if (command == "include") {
            append(file.parent_path() / argument, lines, depth + 1);
        } else {
            lines.push_back({fmt::format("{}:{}", file.string(), number), command, argument});
        }
    }
}

}  // namespace

std::vector<ScriptLine> readScript(const std::filesystem::path& file) {
    std::vector<ScriptLine> lines;
    append(file, lines, 0);
    return lines;
}

}  // namespace brakmoor
