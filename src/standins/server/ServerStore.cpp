/*
 * Keeps accounts and analytics events in two tables of one SQLite file. createAccount gives out an
 * id and a password, isValid later checks that pair by hashing the password again, and
 * recordProfile fills in the rest of the row. Events are added in batches and trimmed in the same
 * step, so the table stays bounded however long the file is used.
 */
#include "standins/server/ServerStore.h"

#include <sodium.h>

#include "platform/data/Encoding.h"
#include "platform/storage/Secrets.h"
#include "platform/text/Letters.h"
#include "platform/text/Utf8.h"

namespace brakmoor {
namespace {

constexpr std::size_t kPasswordBytes = 16;
/// In characters, as a name is kept.
constexpr std::size_t kLongestName = 64;

/// The passwords are 128 random bits, so a fast hash is as hard to reverse as a slow one.
std::string hashOf(std::string_view password) {
    // libsodium writes raw bytes into the string, so it must have its full size beforehand; hex
    // then makes them fit a TEXT column.
    std::string hash(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256(bytesOf(hash), bytesOf(password), password.size());
    return encodeHex(hash);
}

}  // namespace

ServerStore::ServerStore(const std::string& file) : database_(openOrBeginAnew(file)) {
    database_.run(
        "CREATE TABLE IF NOT EXISTS users(id INTEGER PRIMARY KEY, password_hash TEXT, name TEXT, level)");
    database_.run("CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY, record TEXT)");
}

Account ServerStore::createAccount() {
    const std::string password = randomHex(kPasswordBytes);
    const auto rows =
        database_.run("INSERT INTO users(password_hash) VALUES(?) RETURNING id", {hashOf(password)});
    // The plain password leaves here and is not stored, so it cannot be looked up again.
    return {static_cast<int>(std::get<std::int64_t>(rows.at(0).at(0))), password};
}

// An unknown id and a wrong password look the same to the caller: no row matches both conditions.
bool ServerStore::isValid(const Account& account) {
    return !database_
                .run("SELECT 1 FROM users WHERE id = ? AND password_hash = ?",
                     {account.id, hashOf(account.password)})
                .empty();
}

void ServerStore::recordProfile(int id, const std::string& name, int level) {
    // The name is decoded before the cut because the limit counts characters, not UTF-8 bytes.
    const std::string kept = encodeUtf8(cutBetweenLetters(decodeUtf8(name), kLongestName));
    database_.run("UPDATE users SET name = ?, level = ? WHERE id = ?", {kept, level, id});
}

void ServerStore::logEvents(const std::vector<std::string>& records) {
    database_.transaction([&] {
        for (const std::string& record : records) {
            database_.run("INSERT INTO events(record) VALUES(?)", {record});
        }
        // With a newest id of 5003, events 1 to 3 go. In an empty table max(id) is NULL, the
        // comparison is never true, and nothing is deleted.
        database_.run("DELETE FROM events WHERE id <= (SELECT max(id) FROM events) - ?", {kEventsKept});
    });
}

std::vector<std::string> ServerStore::events() {
    std::vector<std::string> records;
    for (const Database::Row& row : database_.run("SELECT record FROM events ORDER BY id")) {
        records.push_back(std::get<std::string>(row[0]));
    }
    return records;
}

}  // namespace brakmoor
