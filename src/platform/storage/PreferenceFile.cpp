/*
 * Opens the player database under a folder lock and falls back on its last good copy. The
 * constructor only takes the lock; load must come before store, since reading is what opens the
 * database. load tries the file, then the copy, then an empty database, noting in the recovery
 * record what was lost, and ends by taking a fresh copy of what it read, unless that is empty.
 */
#include "platform/storage/PreferenceFile.h"

#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/base/Log.h"

namespace brakmoor {

namespace fs = std::filesystem;
using Loss = StoreRecovery::Loss;

namespace {

UtcTime modificationTime(const fs::path& file) {
    return std::chrono::floor<std::chrono::milliseconds>(
        std::chrono::file_clock::to_sys(fs::last_write_time(file)));
}

}  // namespace

PreferenceFile::FolderLock::FolderLock(const fs::path& folder) {
    std::error_code reportedByOpen;
    fs::create_directories(folder, reportedByOpen);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        throw StorageError(
            fmt::format("the folder {} cannot be opened ({})", folder.string(), std::strerror(errno)));
    }
    // Only a lock held elsewhere refuses the folder; other flock errors let the start go on. The
    // descriptor is closed by hand because the destructor does not run when a constructor throws.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw FolderInUse(fmt::format("Another copy of the game is using the folder {}.", folder.string()));
    }
}

PreferenceFile::FolderLock::~FolderLock() {
    close(descriptor_);
}

// lock_ is the first member, so it is taken before the files are touched and released after the
// database has closed.
PreferenceFile::PreferenceFile(const fs::path& folder)
    : lock_(folder), file_(folder / "player.db"), copy_(folder / "player.db.good") {}

PreferenceMap PreferenceFile::load() {
    try {
        // The game writes the file at its first start, so none beside a copy is a loss: a kill, say, between
        // setting a damaged file aside and putting the copy in its place.
        if (!fs::exists(file_) && fs::exists(copy_)) restoreCopy(Loss::Missing);
        std::optional<PreferenceMap> values = readOrSetAside();
        if (!values && fs::exists(copy_)) {
            restoreCopy(Loss::Damaged);
            values = readOrSetAside();
        }
        if (!values) {
            // The file, and the copy if there was one, has been moved away by now, so this begins
            // an empty database, and no copy's date applies any more.
            values = read();
            recovery_.copyTakenAt.reset();
        }
        // An existing copy is what makes an empty file count as a loss, so an empty store must not
        // leave one.
        if (!values->empty()) takeCopy();
        return std::move(*values);
    } catch (const DiskFull&) {
        throw DiskFull(
            fmt::format("The disk that holds {} is full.", fs::path(file_).parent_path().string()));
    } catch (const std::runtime_error& error) {
        throw StorageError(fmt::format("{} cannot be used: {}.", file_, error.what()));
    }
}

std::optional<PreferenceMap> PreferenceFile::readOrSetAside() {
    try {
        // SQLite takes an empty file for a new database; after an earlier start it can only be a loss.
        if (fs::exists(file_) && fs::is_empty(file_) && fs::exists(copy_))
            throw DamagedStorage("it is empty");
        PreferenceMap values = read();
        // Every start leaves something stored, and so does a reset.
        if (values.empty() && fs::exists(copy_)) throw DamagedStorage("it holds nothing");
        return values;
    } catch (const DamagedStorage& damage) {
        logWarning("{} is damaged ({}); it is set aside for the last good copy.", file_, damage.what());
        database_.reset();
        // The first cause stands: a missing file whose copy then proves damaged stays Missing.
        if (recovery_.loss == Loss::None) recovery_.loss = Loss::Damaged;
        recovery_.setAside.push_back(fs::path(setDatabaseAside(file_)).filename().string());
        return std::nullopt;
    }
}

void PreferenceFile::restoreCopy(Loss loss) {
    logWarning("{} is lost; the copy of {} takes its place.", file_, formatUtc(modificationTime(copy_)));
    if (recovery_.loss == Loss::None) recovery_.loss = loss;
    recovery_.copyTakenAt = modificationTime(copy_);
    database_.reset();
    // Journals that a lost file left behind are its own, and SQLite would replay them into the copy.
    for (const char* ending : {"-wal", "-journal"}) {
        if (fs::exists(file_ + ending)) {
            setDatabaseAside(file_);
            break;
        }
    }
    // This uses the copy up; load takes a new one once the file has been read.
    fs::rename(copy_, file_);
}

PreferenceMap PreferenceFile::read() {
    database_.emplace(file_);
    database_->checkIntegrity();
    database_->useWriteAheadLog();
    // Without a declared type, the value column keeps integers, reals and texts as they were
    // bound, so a 1 does not come back as 1.0 or "1".
    database_->run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");

    PreferenceMap values;
    for (Database::Row& row :
         database_->run("SELECT CAST(key AS TEXT), value FROM prefs WHERE value NOT NULL")) {
        values.emplace(std::get<std::string>(row[0]), std::move(row[1]));
    }
    return values;
}

void PreferenceFile::takeCopy() {
    const std::string unfinished = copy_ + ".new";
    std::error_code ignored;
    try {
        // VACUUM INTO refuses a target that already has content, such as one left by a kill.
        // Writing under another name and then renaming keeps the previous copy whole until the new
        // one is complete.
        fs::remove(unfinished);
        database_->run("VACUUM INTO ?", {unfinished});
        fs::rename(unfinished, copy_);
    } catch (const std::runtime_error& error) {
        logWarning("No spare copy of the progress was taken: {}", error.what());
        fs::remove(unfinished, ignored);
    }
}

void PreferenceFile::store(const PreferenceMap& values, const std::set<std::string>& keys) {
    database_->transaction([&] {
        for (const std::string& key : keys) {
            if (const auto found = values.find(key); found != values.end()) {
                database_->run("INSERT OR REPLACE INTO prefs VALUES(?, ?)", {key, found->second});
            } else {
                database_->run("DELETE FROM prefs WHERE key = ?", {key});
            }
        }
    });
}

}  // namespace brakmoor
