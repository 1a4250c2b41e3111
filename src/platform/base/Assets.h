// The game's read-only files, found by names such as "scenes/mainmenu.xml".
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brakmoor {

/// A fault in the game's own data; the text names the file, the line and the thing.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Safe to use from several threads.
class Assets {
public:
    /// A name is looked for in each folder in turn.
    explicit Assets(std::vector<std::string> folders) : folders_(std::move(folders)) {}

    /// The folders "assets" and "generated" beside the running program, or in ../share/brakmoor.
    static std::vector<std::string> installedFolders();

    /// The file's path. Nothing when there is none or the name would leave the folders.
    std::optional<std::string> find(std::string_view name) const;
    /// Throws LoadError when there is no such file.
    std::string read(std::string_view name) const;
    /// The sorted names of the files with that ending anywhere below a folder, without folder and ending.
    std::vector<std::string> list(std::string_view folder, std::string_view ending) const;

private:
    std::vector<std::string> folders_;
};

}  // namespace brakmoor
