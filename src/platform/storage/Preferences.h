// The key/value store that holds everything the app remembers. Reads come from memory; all writes of one
// frame reach the disk as one transaction.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "platform/base/Event.h"
#include "platform/base/Strings.h"
#include "platform/system/Dates.h"

namespace brakmoor {

class PreferenceFile;

using PreferenceValue = std::variant<std::int64_t, double, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// What the store found at start and put right, for the player to be told.
struct StoreRecovery {
    enum class Loss { None, Missing, Damaged };
    Loss loss = Loss::None;
    /// When the copy that came back was taken; none when a new game has begun.
    std::optional<UtcTime> copyTakenAt;
    /// The names in the data folder that the damaged files were given, first found first.
    std::vector<std::string> setAside;
};

class Preferences {
public:
    /// Throws StorageError when the folder is unusable or another process has it.
    explicit Preferences(const std::string& folder);
    ~Preferences();

    // A key that is absent, or holds something of no use as that type, reads as the fallback.
    int get(std::string_view key, int fallback) const;
    float get(std::string_view key, float fallback) const;
    bool get(std::string_view key, bool fallback) const { return get(key, fallback ? 1 : 0) != 0; }
    std::string get(std::string_view key, const char* fallback) const;
    /// Enumerations are kept by name.
    template <class E>
    requires std::is_enum_v<E> E get(std::string_view key, E fallback)
    const { return parseEnum<E>(get(key, "")).value_or(fallback); }

    void set(std::string_view key, int value) { put(key, std::int64_t{value}); }
    void set(std::string_view key, float value) { put(key, double{value}); }
    void set(std::string_view key, bool value) { set(key, value ? 1 : 0); }
    void set(std::string_view key, std::string_view value) { put(key, std::string(value)); }
    void set(std::string_view key, const char* value) { put(key, std::string(value)); }
    template <class E>
    requires std::is_enum_v<E>
    void set(std::string_view key, E value) { set(key, enumName(value)); }

    /// A text that is enciphered before it is stored. Empty when absent or when it cannot be deciphered.
    std::string getProtected(std::string_view key) const;
    void setProtected(std::string_view key, std::string_view secret);

    /// The value as it is stored, or null.
    const PreferenceValue* find(std::string_view key) const;
    void put(std::string_view key, PreferenceValue value);
    void deleteKey(std::string_view key);
    void deleteAll(const std::vector<std::string_view>& except = {});

    /// Writes what changed. After a failure the file keeps its old state and a later call tries again.
    void commit();

    /// Raised when saving begins to fail, as on a full disk.
    Event<> savingFailed;
    /// From a failed commit until one succeeds.
    bool savingFails() const { return failing_; }
    const std::string& folder() const { return folder_; }
    /// Until `recoveryTold`.
    const StoreRecovery& recovery() const;
    void recoveryTold();

private:
    bool save();

    std::string folder_;
    std::unique_ptr<PreferenceFile> file_;
    PreferenceMap values_;
    std::set<std::string> changedKeys_;
    bool failing_ = false;
    int commitsUntilRetry_ = 0;
};

/// The store in the Runtime's data folder.
Preferences& prefs();

}  // namespace brakmoor
