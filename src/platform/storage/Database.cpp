/*
 * Runs SQL over one SQLite connection and turns result codes into exceptions. Statements go
 * through run, which prepares, binds, steps and copies out the rows, while check sorts failures
 * into full disk, damage or anything else. That sorting drives recovery: openOrBeginAnew answers
 * damage alone by moving the files away and starting an empty database, and lets other errors pass
 * to its caller.
 */
#include "platform/storage/Database.h"

#include <cerrno>
#include <filesystem>

#include <sqlite3.h>

namespace brakmoor {
namespace {

constexpr int kBusyTimeoutMilliseconds = 250;

int bindValue(sqlite3_stmt* statement, int place, const Database::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, place, *whole);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, place, *real);
    const std::string& text = std::get<std::string>(value);
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text must stay
    // unchanged until the statement is finished; run's parameters outlive it.
    return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Value columnValue(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_INTEGER) return std::int64_t{sqlite3_column_int64(statement, column)};
    if (type == SQLITE_FLOAT) return sqlite3_column_double(statement, column);
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    // A NULL and a zero-length blob both give a null pointer, which std::string must not be built
    // from.
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

}  // namespace

Database::Database(const std::string& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // Owned before the check, because a failed open can still return a handle: check reads its
    // message from it, and it must be closed.
    connection_.reset(opened);
    check(result);
    sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
}

std::vector<Database::Row> Database::run(const char* sql, const Row& parameters) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    // Also finalizes when a bind or step throws; sqlite3_close refuses a connection that still has
    // statements.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
    int place = 0;
    for (const Value& parameter : parameters) {
        check(bindValue(statement, ++place, parameter));
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(columnValue(statement, column));
        }
    }
    check(result);
    return rows;
}

void Database::transaction(const std::function<void()>& work) {
    // Takes the write lock up front, so a busy database fails here, before any of the work has
    // run.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Fails, harmlessly, where SQLite has rolled back by itself.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::checkIntegrity() {
    if (run("PRAGMA integrity_check(1)").at(0).at(0) != Value("ok"))
        throw DamagedStorage("it fails the integrity check");
}

void Database::useWriteAheadLog() {
    run("PRAGMA synchronous = NORMAL");
    run("PRAGMA journal_mode = WAL");
}

void Database::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    // The low byte of an extended code is its primary one: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff gives 10, SQLITE_IOERR.
    const char* message = sqlite3_errmsg(connection_.get());
    // SQLite calls most failed writes an I/O error; the system's reason tells a full disk apart.
    const int reason = (result & 0xff) == SQLITE_IOERR ? sqlite3_system_errno(connection_.get()) : 0;
    if (result == SQLITE_FULL || reason == ENOSPC || reason == EDQUOT || reason == EFBIG)
        throw DiskFull(message);
    // The statements are fixed, so a plain error means that the tables are not the ones we wrote.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        throw DamagedStorage(message);
    // A lock still held after the busy timeout ends up here, so it does not count as damage.
    throw StorageError(message);
}

std::string setDatabaseAside(const std::string& file) {
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = file + ".damaged-" + std::to_string(number);
    }
    // The journals first: a kill in between leaves the file itself to be found damaged again, not a journal
    // without its file that SQLite would replay into the next one of that name.
    for (const char* ending : {"-wal", "-shm", "-journal", ""}) {
        if (std::filesystem::exists(file + ending)) std::filesystem::rename(file + ending, aside + ending);
    }
    return aside;
}

Database openOrBeginAnew(const std::string& file) {
    const auto open = [&] {
        Database database(file);
        database.checkIntegrity();
        database.useWriteAheadLog();
        return database;
    };
    try {
        return open();
    } catch (const DamagedStorage&) {
        // The failed open has already destroyed its connection, so the files are closed when they
        // are renamed. A second failure goes to the caller.
        setDatabaseAside(file);
        return open();
    }
}

}  // namespace brakmoor
