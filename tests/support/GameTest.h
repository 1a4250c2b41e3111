// A fixture with the game's components, stand-in services and long-lived objects, and no network. The app
// has started when a test begins; to see a start with other stored values, store them and call `restart`.
#pragma once

#include "analytics/Analytics.h"
#include "app/Game.h"
#include "platform/data/Json.h"
#include "platform/net/Http.h"
#include "support/EngineTest.h"

namespace brakmoor {

/// Keeps every request, and answers it as `respond` says.
class FakeHttp final : public HttpClient {
public:
    void send(const std::shared_ptr<HttpExchange>& exchange) override {
        exchanges.push_back(exchange);
        exchange->reply = respond(*exchange);
    }
    /// The requests so far whose address ends so.
    std::vector<std::shared_ptr<HttpExchange>> sentTo(std::string_view path) const {
        auto found = exchanges;
        std::erase_if(found, [path](const auto& exchange) { return !exchange->url.ends_with(path); });
        return found;
    }

    /// Returning nothing leaves the request under way until the test fills in its `reply`.
    std::function<std::optional<HttpReply>(const HttpExchange&)> respond = [](const HttpExchange&) {
        return HttpReply{200, "{}"};
    };
    std::vector<std::shared_ptr<HttpExchange>> exchanges;
};

class GameTest : public EngineTest {
protected:
    void prepare() override {
        registerGameComponents();
        provideStandIns();
        provide<HttpClient>(network);
        recording_ = Analytics::RecordQueued().subscribe(
            [this](const std::string& record) { records_.push_back(record); });
        loadGameScene("");
        runFrames(3);
    }

    /// Like loadSceneXml, with what every scene of the game includes.
    void loadGameScene(const std::string& elements) {
        loadSceneXml(R"(<Include src="core/app"/>)" + elements);
    }

    /// The analytics events of that name logged so far, oldest first.
    std::vector<Json> events(std::string_view name) const {
        std::vector<Json> found;
        for (const std::string& record : records_) {
            if (Json event = Json::parse(record); event["type"] == name) found.push_back(std::move(event));
        }
        return found;
    }

    std::shared_ptr<FakeHttp> network = std::make_shared<FakeHttp>();

private:
    std::vector<std::string> records_;
    Subscription recording_;
};

}  // namespace brakmoor
