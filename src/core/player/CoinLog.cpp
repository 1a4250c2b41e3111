/*
 * Adds one movement to the log by reading the JSON text, appending, trimming and writing it back.
 */
#include "core/player/CoinLog.h"

#include "platform/data/Json.h"

namespace brakmoor {
namespace {

constexpr std::size_t kEntriesKept = 30;

struct StoredTransaction {
    CoinTransactionType transactionType{};
    std::string date;
    int coins = 0;

    void fields(auto& field) {
        field("transactionType", transactionType);
        field("date", date);
        field("coins", coins);
    }
};

using Entries = std::vector<StoredTransaction>;

}  // namespace

std::string withCoinTransaction(std::string_view log, CoinTransactionType reason, UtcTime time, int coins) {
    Entries entries = readJson<Entries>(log).value_or(Entries());
    entries.push_back({reason, formatUtc(time), coins});
    // With 31 entries this erases the first. The minimum keeps the end of the range inside a
    // shorter log: with 5 entries it is begin(), and nothing goes.
    entries.erase(entries.begin(), entries.end() - std::min(entries.size(), kEntriesKept));
    return writeJson(entries);
}

}  // namespace brakmoor
