/*
 * Runs the real game on bytes from outside and turns an error in its log into an exception. The
 * constructor starts the game in a temporary folder and brings it to the main menu; feed then
 * hands the bytes to the reader that belongs to their kind and lets frames run. For sync and
 * config the bytes become the body of the scripted server's reply, while the other kinds go
 * straight to their functions. One game serves all inputs, so state left by one is there for the
 * next.
 */
#include "FuzzedGame.h"

#include "analytics/AnalyticsFiles.h"
#include "core/player/GameSnapshotData.h"
#include "online/records/GameData.h"
#include "platform/base/Log.h"
#include "platform/data/Json.h"
#include "platform/net/Http.h"
#include "services/application/ApplicationController.h"

namespace brakmoor {

/// Gives every request the same reply.
class FuzzedGame::ScriptedServer final : public HttpClient {
public:
    // Answers inside send itself, so a request has its reply before the next frame begins.
    void send(const std::shared_ptr<HttpExchange>& exchange) override {
        exchange->reply = HttpReply{200, reply};
    }

    // An empty object answers the requests made before the first input is fed.
    std::string reply = "{}";
};

// The game takes the path of folder_, which is declared before game_ and therefore exists by then.
// The scripted server is put in place before the first frame runs.
FuzzedGame::FuzzedGame()
    : game_({.dataFolder = folder_.path(), .server = "https://example.invalid"}, {}),
      server_(std::make_shared<ScriptedServer>()) {
    provide<HttpClient>(server_);
    engineLog().echo = false;
    DataController::shouldDisplayScenarioVideo.set(false);
    // Has no limit on its rounds: a start that does not reach the main menu does not return.
    while (sceneName() != "mainmenu") {
        settle();
    }
    // The path is dropped and the handler kept, so that postToServer can call the handlers
    // directly, with no network between.
    const Routes routes{store_, assets(), [this](const std::string&, Routes::FormHandler handler) {
                            routes_.push_back(std::move(handler));
                        }};
    addPlayerRoutes(routes);
    addRaceRoutes(routes);
}

void FuzzedGame::settle() {
    for (int frame = 0; frame < 3; ++frame) {
        game_.runtime().frame(0.1f);
    }
}

/// Lines of "name=value", posted to every path.
void FuzzedGame::postToServer(std::string_view bytes) {
    Form form;
    for (const std::string_view line : split(bytes, '\n')) {
        // Without a "=" the sign stands at the end of the line: "abc" becomes the name "abc" with
        // an empty value. The second min keeps substr within the line, which would throw beyond
        // its end.
        const std::size_t sign = std::min(line.find('='), line.size());
        form.add(std::string(line.substr(0, sign)), line.substr(std::min(sign + 1, line.size())));
    }
    for (const Routes::FormHandler& route : routes_) {
        route(form);
    }
}

/// Whatever a cloud save restores must save again, and read back as it was.
void FuzzedGame::restoreAndSaveAgain(std::string_view bytes) {
    const std::optional<GameSnapshotData> restored = GameSnapshotData::fromCloud(bytes);
    // Bytes that are no save are a proper outcome and end the check.
    if (!restored) return;
    DataController::LoadGame(*restored);
    const GameSnapshotData captured = GameSnapshotData::capture();
    const std::optional<std::string> saved = captured.toCloud();
    if (!saved) throw std::runtime_error("A restored save cannot be saved again.");
    const std::optional<GameSnapshotData> reread = GameSnapshotData::fromCloud(*saved);
    // Compares with what was captured, not with what came in, because loading may change values.
    // The saves are compared as JSON text.
    if (!reread || writeJson(*reread) != writeJson(captured)) {
        throw std::runtime_error("A save does not read back as it was written: " + writeJson(captured));
    }
}

void FuzzedGame::feed(std::string_view kind, std::string_view bytes) {
    std::string firstError;
    const Subscription watch = engineLog().messageLogged.subscribe([&](const LogMessage& message) {
        // The analytics library reports a damaged file as an error, and starts it anew.
        const bool isError =
            message.type == LogType::Exception || (message.type == LogType::Error && kind != "analytics");
        // Keeps the first error, as later ones may merely follow from it.
        if (isError && firstError.empty()) firstError = message.text;
    });
    ApplicationController& app = *ApplicationController::instance();
    // Set before the request below starts, since the server answers at once.
    server_->reply = bytes;
    if (kind == "sync") {
        app.SyncWithWeb(SyncType::ALL);
    } else if (kind == "config") {
        app.startRoutine(fetchRaceConfiguration());
    } else if (kind == "match") {
        GameData::fromReply(bytes);
    } else if (kind == "push") {
        app.pushNotificationReceived(bytes);
    } else if (kind == "save") {
        if (const auto snapshot = readJson<GameSnapshotData>(bytes)) DataController::LoadGame(*snapshot);
        GameSnapshotData::capture();
    } else if (kind == "cloud") {
        restoreAndSaveAgain(bytes);
    } else if (kind == "analytics") {
        if (!writeFile(folder_.path() / "qx_an_us", bytes) || !writeFile(folder_.path() / "qx_an_el5", bytes))
            return;
        encodeEventRecord(LoadUserProperties());
        LoadEventLog();
    } else if (kind == "forms") {
        postToServer(bytes);
    } else {
        // A misspelt kind must not pass as an input that did no harm.
        throw std::invalid_argument("there is no kind of input called " + std::string(kind));
    }
    // Replies and routines are taken up in later frames, so their errors appear here. The
    // subscription still listens, and firstError is looked at afterwards.
    settle();
    if (!firstError.empty()) throw std::runtime_error(firstError);
}

}  // namespace brakmoor
