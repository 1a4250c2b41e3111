// Whole files, read with a size limit and written so that a crash leaves the old or the new one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brakmoor {

inline constexpr std::size_t kLargestFile = 64u << 20;

/// Nothing when the file is missing, unreadable or larger than the limit.
std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t limit = kLargestFile);

enum class FileAccess { Usual, OwnerOnly };

/// Writes beside the target and renames; makes missing folders. False leaves the target as it was.
[[nodiscard]] bool writeFile(const std::filesystem::path& file, std::string_view bytes,
                             FileAccess access = FileAccess::Usual);

/// A new empty folder that is removed, with its contents, together with this value.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace brakmoor
