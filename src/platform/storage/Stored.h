// A preference with its key, type and default written down once.
#pragma once

#include "platform/storage/Preferences.h"

namespace brakmoor {

/// `volume()` reads and `volume.set(0.5f)` writes. T is int, float, bool, std::string or an enumeration.
template <class T>
struct Stored {
    const char* key;
    std::conditional_t<std::is_same_v<T, std::string>, const char*, T> fallback;
    /// Called after every write.
    void (*written)() = nullptr;

    T operator()() const { return prefs().get(key, fallback); }
    void set(const T& value) const {
        prefs().set(key, value);
        if (written) written();
    }
    /// Stops at the ends of the integer range.
    void add(long long amount) const requires std::is_same_v<T, int> { set(saturated((*this)() + amount)); }
};

}  // namespace brakmoor
