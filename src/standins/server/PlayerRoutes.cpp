// The local server's answers to the sync, the race configuration request and the analytics upload.
#include "platform/data/Encoding.h"
#include "platform/data/Json.h"
#include "standins/server/Routes.h"

namespace brakmoor {
namespace {

// A request whose ver is at or above this gets no race file, so a changed data/races.json reaches
// games that hold the older one after this number goes up.
constexpr int kRaceConfigVersion = 2;
constexpr std::size_t kLargestEventKept = 16u << 10;

/// The game's built-in settings, with what only a server offers laid over them.
Json serverSettings(const Assets& assets) {
    Json settings = Json::parse(assets.read("data/settings.json"));
    // update replaces whole top-level keys: where both files have one, the server's value wins,
    // nested parts included.
    settings.update(Json::parse(assets.read("server/settings.json")));
    return settings;
}

// "USER" gets the account without the settings, "SETTINGS" gets the settings and touches no
// account, and a different or absent sync_type gets both.
std::string answerSync(ServerStore& store, const Json& settings, const Form& form) {
    Json reply = Json::object();
    if (form.value("sync_type") != "USER") reply["settings"] = settings;
    if (form.value("sync_type") == "SETTINGS") return jsonText(reply);

    // A sync without user_id reads as id 0, which matches no row, since SQLite numbers the users
    // from 1, and so it leads to a new account.
    Account account{numberField(form, "user_id"), form.value("pass")};
    // Whoever cannot prove an id gets a new one, and never the account they named.
    if (!store.isValid(account)) {
        account = store.createAccount();
        // The store keeps just a hash, so this reply is the one chance to tell the game its
        // password.
        reply["pass"] = account.password;
    }
    reply["userID"] = account.id;
    store.recordProfile(account.id, form.value("name"), numberField(form, "level"));
    return jsonText(reply);
}

struct ConfigRequest {
    struct Parameters {
        int ver = 0;
        void fields(auto& field) { field("ver", ver); }
    } params;

    void fields(auto& field) { field("params", params); }
};

std::optional<std::string> raceConfiguration(const Assets& assets, const Form& form) {
    const auto request = readJson<ConfigRequest>(form.value("action"));
    if (!request) return std::nullopt;
    const bool current = request->params.ver >= kRaceConfigVersion;
    const std::string file = current ? "" : encodeBase64(gzip(assets.read("data/races.json")));
    return jsonText({{"params", {{"ver", kRaceConfigVersion}, {"config_file", file}}}});
}

std::optional<std::string> receiveEvents(ServerStore& store, const Form& form) {
    const std::optional<Json> batch = parseJson(form.value("datas"));
    if (!batch || !batch->is_array()) return std::nullopt;
    std::vector<std::string> records;
    for (const Json& event : *batch) {
        // The limit applies to the event as written back to JSON: one above 16384 bytes is
        // dropped, and the rest of the batch is still kept.
        if (std::string record = jsonText(event); record.size() <= kLargestEventKept)
            records.push_back(std::move(record));
    }
    store.logEvents(records);
    return "{}";
}

}  // namespace

void addPlayerRoutes(const Routes& routes) {
    // The settings are read and merged once, here, while races.json is read on request. std::ref
    // and std::cref keep bind_front from copying, so the store and the assets must outlive the
    // handlers.
    routes.post("/cmd/sync",
                std::bind_front(answerSync, std::ref(routes.store), serverSettings(routes.assets)));
    routes.post("/bkconfig/bkmoto/config.php", std::bind_front(raceConfiguration, std::cref(routes.assets)));
    routes.post("/eventv5", std::bind_front(receiveEvents, std::ref(routes.store)));
}

}  // namespace brakmoor
