// A thin owner of one SQLite connection, with bound parameters and exceptions.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace brakmoor {

struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The file is no database, or a broken one.
struct DamagedStorage : StorageError {
    using StorageError::StorageError;
};

/// Another process has the folder.
struct FolderInUse : StorageError {
    using StorageError::StorageError;
};

/// The disk has no room left, or the user no quota: the file is as it was.
struct DiskFull : StorageError {
    using StorageError::StorageError;
};

/// Every failure throws StorageError. One thread at a time.
class Database {
public:
    /// NULL reads as an empty text, and a blob as a text of its bytes.
    using Value = std::variant<std::int64_t, double, std::string>;
    using Row = std::vector<Value>;

    /// Makes the file when there is none.
    explicit Database(const std::string& file);

    /// Runs one statement with a value for each "?", and returns its rows.
    std::vector<Row> run(const char* sql, const Row& parameters = {});
    /// All that `work` runs takes effect, or none of it.
    void transaction(const std::function<void()>& work);
    /// Throws DamagedStorage unless every page is sound.
    void checkIntegrity();
    /// Makes a commit cost no wait for the disk. A power cut may then lose the last ones, but damages
    /// nothing.
    void useWriteAheadLog();

private:
    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

/// Renames a closed database and its journals to the first free "FILE.damaged-N", and returns that name.
std::string setDatabaseAside(const std::string& file);
/// Checked, and with a write-ahead log. A damaged file is set aside and an empty one begun.
Database openOrBeginAnew(const std::string& file);

}  // namespace brakmoor
