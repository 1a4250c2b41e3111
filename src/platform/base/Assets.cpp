/*
 * Resolves asset names against a list of root folders, in which an earlier folder hides the same
 * name in a later one. `find` does the lookup and `read` builds on it, while `list` merges the
 * folders. The folder list does not change after construction.
 */
#include "platform/base/Assets.h"

#include <set>

#include <SDL.h>

#include "platform/base/Files.h"
#include "platform/base/Strings.h"

namespace brakmoor {
namespace {

namespace fs = std::filesystem;

bool staysInside(std::string_view name) {
    // An empty step also catches a leading slash, which would make the path absolute and replace
    // the root folder. Whole steps are compared, so "a..b" is allowed.
    const auto leaves = [](std::string_view step) { return step.empty() || step == ".."; };
    return name.find('\0') == std::string_view::npos && std::ranges::none_of(split(name, '/'), leaves);
}

}  // namespace

std::vector<std::string> Assets::installedFolders() {
    // SDL hands over ownership of the string, or null when it cannot tell the folder.
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), &SDL_free);
    fs::path base = programFolder ? programFolder.get() : ".";
    std::error_code error;
    if (!fs::exists(base / "assets", error)) base /= "../share/brakmoor";
    return {base / "assets", base / "generated"};
}

std::optional<std::string> Assets::find(std::string_view name) const {
    if (!staysInside(name)) return std::nullopt;
    for (const std::string& folder : folders_) {
        fs::path file = fs::path(folder) / name;
        std::error_code error;
        if (fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::string Assets::read(std::string_view name) const {
    const auto file = find(name);
    // A file that exists but cannot be read ends in the same error as a missing one.
    auto bytes = file ? readFile(*file) : std::nullopt;
    if (!bytes) throw LoadError("there is no asset \"" + std::string(name) + "\"");
    return std::move(*bytes);
}

std::vector<std::string> Assets::list(std::string_view folder, std::string_view ending) const {
    if (!staysInside(folder)) return {};
    // Sorts the names and drops those found in several folders.
    std::set<std::string> names;
    for (const std::string& root : folders_) {
        const fs::path top = fs::path(root) / folder;
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(top, error)) {
            const std::string name = entry.path().lexically_relative(top);
            if (entry.is_regular_file() && name.ends_with(ending)) {
                // "cars/horn.xml" below the folder becomes "cars/horn".
                names.insert(name.substr(0, name.size() - ending.size()));
            }
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace brakmoor
