// Stored values with a rule of their own. Like Stored, each is read by calling it and written with `set`.
#pragma once

#include "platform/Process.h"
#include "platform/storage/Stored.h"
#include "platform/system/Clock.h"

namespace brakmoor {

/// A number that a file may hold out of its range, as a damaged value or a cloud save may: it reads as the
/// nearer end.
template <class T>
struct StoredWithin {
    const char* key;
    T fallback;
    T lowest;
    T highest;

    T operator()() const { return std::clamp(prefs().get(key, fallback), lowest, highest); }
    void set(T value) const { prefs().set(key, value); }
    void add(long long amount) const requires std::is_same_v<T, int> { set(saturated((*this)() + amount)); }
};

/// Setting it to what it already is neither writes nor tells anyone. Read, it is within its range.
template <class T>
struct StoredSetting {
    const char* key;
    T (*fallback)();
    void (*changed)(T);
    T lowest;
    T highest;

    T operator()() const { return std::clamp(prefs().get(key, fallback()), lowest, highest); }
    void set(T value) const {
        if (value == (*this)()) return;
        prefs().set(key, value);
        changed(value);
    }
};

/// An enumeration that is kept by number instead of by name.
template <class E>
struct StoredByNumber {
    const char* key;
    E (*fallback)();
    void (*written)();

    E operator()() const { return enumFromNumber<E>(prefs().get(key, -1)).value_or(fallback()); }
    void set(E value) const {
        prefs().set(key, static_cast<int>(value));
        written();
    }
};

/// A personal best: only a larger value replaces it.
template <class T>
struct StoredBest {
    const char* key;

    T operator()() const { return prefs().get(key, T{}); }
    void set(T value) const { prefs().set(key, std::max(value, (*this)())); }
};

/// A count that is also held in memory, so that it runs on through a reset until the app is closed.
struct StoredCounter {
    const char* key;

    int operator()() const;
    void set(int value) const;
    void add(int amount) const { set(saturated(static_cast<long long>((*this)()) + amount)); }
};

/// A local date of a reward, by the clock that the player cannot turn. Reading one that is absent or
/// unreadable stores `first()`, so that it then stays put.
struct StoredDate {
    const char* key;
    std::string (*format)(LocalTime) = formatDate;
    LocalTime (*first)() = trustedLocalNow;

    LocalTime operator()() const;
    void set(LocalTime time) const { prefs().set(key, format(time)); }
    /// For the moment at which a reward is next due, which the game never sets more than `longestWait`
    /// ahead: one further off was set by a clock that ran ahead, and would lock the reward for as long, so it
    /// is brought back to a full wait from `now`.
    LocalTime within(std::chrono::seconds longestWait, LocalTime now) const;
};

}  // namespace brakmoor
