/*
 * Reads and writes the stored values that need more than a plain lookup: a counter mirrored in
 * memory and a date that fixes itself on first reading.
 */
#include "core/player/StoredKinds.h"

namespace brakmoor {
namespace {

struct Counters {
    std::map<std::string, int> byKey;
};

}  // namespace

int StoredCounter::operator()() const {
    // The stored number is taken only on the first read of a key; after that the one in memory
    // wins.
    return state<Counters>().byKey.try_emplace(key, prefs().get(key, 0)).first->second;
}

void StoredCounter::set(int value) const {
    state<Counters>().byKey[key] = value;
    prefs().set(key, value);
}

LocalTime StoredDate::operator()() const {
    if (const auto stored = parseDate(prefs().get(key, ""))) return *stored;
    set(first());
    // Read back instead of returning first() directly, so this call gives the same value as later
    // ones, whatever the format drops.
    return parseDate(prefs().get(key, "")).value_or(LocalTime());
}

LocalTime StoredDate::within(std::chrono::seconds longestWait, LocalTime now) const {
    if ((*this)() > now + longestWait) set(now + longestWait);
    return (*this)();
}

}  // namespace brakmoor
