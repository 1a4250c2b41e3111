// The local server's records: accounts, and the latest analytics events.
#pragma once

#include "platform/storage/Database.h"

namespace brakmoor {

struct Account {
    int id = 0;
    std::string password;
};

class ServerStore {
public:
    static constexpr int kEventsKept = 5000;

    /// A damaged file is set aside and a new one begun.
    explicit ServerStore(const std::string& file);

    /// Only a hash of the password is kept.
    Account createAccount();
    bool isValid(const Account& account);
    void recordProfile(int id, const std::string& name, int level);

    void logEvents(const std::vector<std::string>& records);
    /// Oldest first.
    std::vector<std::string> events();

    /// For routes with tables of their own.
    Database& database() { return database_; }

private:
    Database database_;
};

}  // namespace brakmoor
