/*
 * Sends the player's state to the game server, applies what comes back, and separately fetches the
 * race configuration. syncWithServer posts the result of FormData and hands the reply to
 * applyReply, which reads all of it before writing anything. New settings then go through
 * adoptSettings, which caches them, puts them in force and raises the events. applyCachedSettings
 * reads that cache back. The flag in SyncState keeps syncs from overlapping; the race
 * configuration does not use it.
 */
#include "core/settings/Sync.h"

#include "core/catalogue/CarData.h"
#include "core/player/DataController.h"
#include "core/racing/RacingController.h"
#include "core/settings/Config.h"
#include "core/settings/SyncedData.h"
#include "platform/base/Log.h"
#include "platform/data/Encoding.h"
#include "platform/data/Json.h"
#include "platform/net/Http.h"
#include "platform/text/Localization.h"

namespace brakmoor {
namespace {

constexpr Stored<std::string> kCachedSettings{"settings", ""};
constexpr Stored<int> kRaceConfigsVersion{"RaceConfigsVer", 1};
constexpr Stored<std::string> kRaceConfigs{"RaceConfigs", ""};
constexpr int kProtocolVersion = 46;
constexpr float kSecondsBetweenChecks = 0.5f;

struct SyncState {
    bool isSyncing = false;
};

// The optional members tell a part that is absent, and so leaves the current value alone, from one
// that was sent. A userID of 0 stands for none.
struct SyncData {
    std::optional<Json> settings;
    int userID = 0;
    std::optional<std::string> pass;

    void fields(auto& field) {
        field("settings", settings);
        field("userID", userID);
        field("pass", pass);
    }
};

struct RaceConfigReply {
    struct Parameters {
        std::optional<int> ver;
        std::string config_file;

        void fields(auto& field) {
            field("ver", ver);
            field("config_file", config_file);
        }
    } params;

    void fields(auto& field) { field("params", params); }
};

/// Lists and texts that are missing or null stay as they are; numbers and flags are always replaced.
std::optional<SyncedData> mergedSettings(std::string_view json) {
    const SyncedData& current = syncedData();
    // Only the fields named here carry over. The others start from the struct's own defaults, such
    // as 500 for watchAndEarnReward, not from the settings in force.
    return readJson(json, SyncedData{.exitApps = current.exitApps,
                                     .gameTypes = current.gameTypes,
                                     .promotions = current.promotions,
                                     .freeOffers = current.freeOffers,
                                     .countryCode = current.countryCode,
                                     .countryName = current.countryName});
}

void adoptSettings(SyncedData settings) {
    // Must come before the move below. The merged result is cached, not the bare reply.
    kCachedSettings.set(writeJson(settings));
    // The swap precedes the events, so handlers already see the new settings, and the old ones
    // remain for comparing.
    const SyncedData before = std::exchange(syncedData(), std::move(settings));
    if (before.freeOffers != syncedData().freeOffers) settingsEvents().offersChanged.raise();
    if (before.exitApps != syncedData().exitApps) settingsEvents().exitAppsChanged.raise();
    settingsEvents().settingsReady.raise();
}

/// False, with nothing changed, when any part of the reply is unfit.
bool applyReply(std::string_view text, SyncType type) {
    const auto reply = readJson<SyncData>(text);
    if (!reply) return false;
    std::optional<SyncedData> settings;
    if (reply->settings && type != SyncType::USER) {
        // Parsed before the id and password are stored, so that unfit settings reject the whole
        // reply.
        settings = mergedSettings(jsonText(*reply->settings));
        if (!settings) return false;
    }
    if (type != SyncType::SETTINGS) {
        if (reply->userID > 0) {
            DataController::contactsSynced.set(true);
            DataController::user_id.set(reply->userID);
        }
        if (reply->pass) DataController::setPass(*reply->pass);
    }
    // Comes last, so that handlers of the settings events find the new id and password in place.
    if (settings) adoptSettings(std::move(*settings));
    return true;
}

Form raceConfigurationForm() {
    // The version is that of the configuration last stored, or 1 before there is one.
    const Json parameters{{"ver", std::to_string(kRaceConfigsVersion())}, {"bundle_ver", kGameVersion}};
    Form form;
    form.add("action", jsonText({{"method", "1"}, {"params", parameters}}));
    return form;
}

void storeRaceConfiguration(std::string_view replyText) {
    // A reply that cannot be read becomes an empty one, whose missing version ends the method
    // below.
    const auto [version, encoded] = readJson<RaceConfigReply>(replyText).value_or(RaceConfigReply()).params;
    const std::optional<std::string> text = gunzip(decodeBase64(encoded).value_or(""));
    // Both parts are needed before either is stored, so the version and the text come from the
    // same reply.
    if (!version || !text) return;
    kRaceConfigsVersion.set(*version);
    kRaceConfigs.set(*text);
    if (RacingController::instance()) RacingController::instance()->reloadProgress();
}

}  // namespace

void applyCachedSettings() {
    std::optional<SyncedData> cached = mergedSettings(kCachedSettings());
    if (!cached) return;
    // Compares with the settings in force when called: a cache of version 12 is deleted if those
    // are version 13, but one of equal version is used.
    if (cached->versionCode < syncedData().versionCode) {
        prefs().deleteKey(kCachedSettings.key);
    } else {
        syncedData() = std::move(*cached);
    }
}

Form FormData(SyncType type) {
    using Player = DataController;
    const std::string name = Player::playerName();
    Form form;
    form.add("user_id", Player::user_id());
    form.add("pass", Player::pass());
    form.add("uuid", Player::deviceUniqueIdentifier());
    form.add("os", "android");
    form.add("sync_type", enumName(type));
    // The made-up name is not stored, so the next form may carry another.
    form.add("name", name.empty() ? fmt::format("Rider {}", rng().range(1000, 100'000)) : name);
    form.add("level", Player::playerLevel());
    form.add("viplevel", Player::playerVipLevel());
    form.add("wins", Player::wins());
    form.add("token", Player::pushToken());
    form.add("launchcount", Player::launchCount());
    form.add("coins", Player::coins());
    form.add("offer_app_completed", Player::offerAppCompleted());
    form.add("tickets", Player::tickets());
    for (const CarData& car : cars()) {
        // The key repeats, once for each purchased car.
        if (car.isPurchased()) form.add("cars[]", car.model);
    }
    form.add("minigame_spin_count", Player::miniGameSpinCount());
    form.add("advertising_id", Player::advertising_id());
    form.add("ad_impressions", Player::adImpressions());
    form.add("ad_clicks", Player::adClicks());
    form.add("referrer", Player::referrer());
    form.add("language", currentLanguage().code);
    form.add("version", kProtocolVersion);
    form.add("quality", Player::qualityLevel());
    form.add("coin_transactions", Player::latestCointransactions());
    return form;
}

Routine syncWithServer(SyncType type) {
    // Tested again after each pause, since another waiting sync may have gone first. No co_await
    // lies between leaving the loop and setting the flag, so two waiting routines cannot both
    // pass.
    while (state<SyncState>().isSyncing) {
        co_await seconds(kSecondsBetweenChecks);
    }
    // Built after the wait, so it carries the id and password that the previous sync may have
    // brought.
    const Form form = FormData(type);
    state<SyncState>().isSyncing = true;
    const HttpReply reply = co_await postForm(config().gameServer + "/cmd/sync", form);
    // Cleared before the reply is looked at, so a failed sync does not hold up the next.
    state<SyncState>().isSyncing = false;
    if (!reply.ok()) {
        logWarning("The sync failed: {}", reply.error);
    } else if (!applyReply(reply.body, type)) {
        logWarning("The sync failed: the reply cannot be read");
    }
}

Routine fetchRaceConfiguration() {
    const Form form = raceConfigurationForm();
    const HttpReply reply = co_await postForm(config().configServer + "/bkconfig/bkmoto/config.php", form);
    // A failed fetch is silent and keeps the stored configuration.
    if (reply.ok()) storeRaceConfiguration(reply.body);
}

}  // namespace brakmoor
