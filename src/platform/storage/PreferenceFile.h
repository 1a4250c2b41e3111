// The preference store's files: player.db, the last good copy of it, and the lock on their folder.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/storage/Database.h"
#include "platform/storage/Preferences.h"

namespace brakmoor {

/// Every failure throws StorageError.
class PreferenceFile {
public:
    /// Takes the folder for this process.
    explicit PreferenceFile(const std::filesystem::path& folder);

    /// Reads everything and takes a copy. A damaged or missing file is a loss, and the last copy takes its
    /// place; a damaged one is set aside. Throws DiskFull, and changes nothing, when there is no room.
    PreferenceMap load();
    const StoreRecovery& recovery() const { return recovery_; }
    void recoveryTold() { recovery_ = {}; }
    /// Writes those keys in one transaction; the ones that `values` lacks are deleted.
    void store(const PreferenceMap& values, const std::set<std::string>& keys);

private:
    /// The system lets go of it however the process ends.
    class FolderLock {
    public:
        explicit FolderLock(const std::filesystem::path& folder);
        ~FolderLock();
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;

    private:
        int descriptor_ = -1;
    };

    std::optional<PreferenceMap> readOrSetAside();
    PreferenceMap read();
    void restoreCopy(StoreRecovery::Loss loss);
    void takeCopy();

    FolderLock lock_;
    std::string file_;
    std::string copy_;
    std::optional<Database> database_;
    StoreRecovery recovery_;
};

}  // namespace brakmoor
