/*
 * Serves reads from a map in memory and records the key of each changed value, so that a commit
 * hands just those to the file. put, deleteKey and deleteAll change the map, and each notes its
 * keys. A failed save keeps the noted keys, so later changes add to them and the next successful
 * save writes them together.
 */
#include "platform/storage/Preferences.h"

#include <limits>

#include "platform/Process.h"
#include "platform/base/Log.h"
#include "platform/storage/PreferenceFile.h"
#include "platform/storage/Secrets.h"

namespace brakmoor {
namespace {

/// About two seconds of frames, so that a full disk is not hammered.
constexpr int kCommitsBetweenRetries = 120;

}  // namespace

// file_ is declared before values_, so it exists when load fills the map.
Preferences::Preferences(const std::string& folder)
    : folder_(folder), file_(std::make_unique<PreferenceFile>(folder)), values_(file_->load()) {}

const StoreRecovery& Preferences::recovery() const {
    return file_->recovery();
}

void Preferences::recoveryTold() {
    file_->recoveryTold();
}

Preferences::~Preferences() {
    // Skips the wait between retries, as this is the last chance to save.
    if (!changedKeys_.empty()) save();
}

int Preferences::get(std::string_view key, int fallback) const {
    const auto* number = std::get_if<std::int64_t>(find(key));
    return number ? saturated(*number) : fallback;
}

float Preferences::get(std::string_view key, float fallback) const {
    const PreferenceValue* value = find(key);
    if (const auto* whole = std::get_if<std::int64_t>(value)) return static_cast<float>(*whole);
    const auto* real = std::get_if<double>(value);
    // 1e39 does not fit a float, and converting it would be undefined, so it reads as the
    // fallback; so does NaN, which fails the comparison.
    return real && std::abs(*real) <= std::numeric_limits<float>::max() ? static_cast<float>(*real)
                                                                        : fallback;
}

std::string Preferences::get(std::string_view key, const char* fallback) const {
    const auto* text = std::get_if<std::string>(find(key));
    return text ? *text : fallback;
}

std::string Preferences::getProtected(std::string_view key) const {
    return unsealSecret(folder_, get(key, "")).value_or("");
}

void Preferences::setProtected(std::string_view key, std::string_view secret) {
    if (secret.empty()) return deleteKey(key);
    // Compared in the clear, because sealing uses a fresh nonce: the same secret would give a new
    // text and count as a change.
    if (secret == getProtected(key)) return;
    if (const auto sealed = sealSecret(folder_, secret)) {
        set(key, *sealed);
    } else {
        logWarning("The value \"{}\" was not saved: its key file cannot be written.", key);
    }
}

const PreferenceValue* Preferences::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void Preferences::put(std::string_view key, PreferenceValue value) {
    const PreferenceValue* old = find(key);
    // The type counts too: 1 and 1.0 are different values and cause a write.
    if (old && *old == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changedKeys_.emplace(key);
}

void Preferences::deleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changedKeys_.emplace(key);
}

void Preferences::deleteAll(const std::vector<std::string_view>& except) {
    std::erase_if(values_, [&](const auto& entry) {
        const bool goes = std::ranges::find(except, entry.first) == except.end();
        if (goes) changedKeys_.insert(entry.first);
        return goes;
    });
}

void Preferences::commit() {
    // After a failure the counter starts at 120, so 119 calls return here and the 120th tries
    // again.
    if (changedKeys_.empty() || (failing_ && --commitsUntilRetry_ > 0)) return;
    const bool wasFailing = failing_;
    failing_ = !save();
    commitsUntilRetry_ = kCommitsBetweenRetries;
    if (failing_ && !wasFailing) savingFailed.raise();
}

bool Preferences::save() {
    try {
        file_->store(values_, changedKeys_);
        changedKeys_.clear();
        return true;
    } catch (const StorageError& error) {
        if (!failing_) logWarning("Progress cannot be saved: {}", error.what());
        return false;
    }
}

Preferences& prefs() {
    Preferences* open = findService<Preferences>();
    return open ? *open : provide(std::make_shared<Preferences>(dataFolder()));
}

}  // namespace brakmoor
