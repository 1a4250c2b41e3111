/*
 * Reads and writes whole files with the standard library and POSIX calls. A file that cannot be
 * read or written is reported through the return value, while a temporary folder that cannot be
 * made throws. New content goes to a draft beside the target, which takes the target's name only
 * once it is flushed, synced and closed.
 */
#include "platform/base/Files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace brakmoor {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& file, std::size_t limit) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > limit) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file that shrank after it was measured fails here; an empty one gives an empty string.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool writeFile(const fs::path& file, std::string_view bytes, FileAccess access) {
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);

    const fs::path draft = file.string() + ".part";
    std::FILE* stream = std::fopen(draft.c_str(), "wb");
    if (!stream) return false;
    bool written = access == FileAccess::Usual || fchmod(fileno(stream), S_IRUSR | S_IWUSR) == 0;
    written = written && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1);
    written = written && std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    // Closing comes first in the condition, so the stream is closed even after a failed write.
    written = std::fclose(stream) == 0 && written;
    if (written && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    fs::remove(draft, error);
    return false;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "brakmoor-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    fs::remove_all(path_, error);
}

}  // namespace brakmoor
