#include "platform/net/CurlClient.h"
#include "platform/net/Http.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"

namespace brakmoor {
namespace {

using httplib::Request;
using httplib::Response;

Routine ask(std::string url, std::optional<Form> form, std::optional<HttpReply>* into) {
    *into = co_await HttpCall(url, form);
}

class HttpTest : public EngineTest {
protected:
    HttpTest() {
        server.routes.Post("/echo", [](const Request& request, Response& response) {
            response.body = request.get_param_value("a[]", 0) + "|" + request.get_param_value("a[]", 1);
        });
        server.routes.Get("/bytes/(\\d+)", [](const Request& request, Response& response) {
            response.body = std::string(std::stoi(request.matches[1]), '\0');
        });
        const auto redirect = [](const Request& request, Response& response) {
            response.set_redirect(request.has_param("to") ? request.get_param_value("to") : "/go", 307);
        };
        server.routes.Get("/go", redirect).Post("/go", redirect);
        server.routes.Get("/slow", [](const Request&, Response&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        });
        base = server.start();
    }

    void prepare() override {
        provide<HttpClient>(
            std::make_shared<CurlClient>(HttpLimits{.totalMilliseconds = 1000, .largestReply = 1000}));
        owner = Object::create("owner").add<Component>();
    }

    HttpReply exchange(const std::string& url, std::optional<Form> form = {}) {
        std::optional<HttpReply> reply;
        owner->startRoutine(ask(url, std::move(form), &reply));
        runFrames(2);
        return reply.value();
    }

    TestServer server;
    std::string base;
    Handle<Component> owner;
};

TEST_F(HttpTest, FormsAndDownloadsArriveIntact) {
    Form form;
    form.add("a[]", "x&y=z +ü%");
    form.add("a[]", -5);
    EXPECT_EQ(exchange(base + "/echo", form).body, "x&y=z +ü%|-5");
    EXPECT_EQ(exchange(base + "/go?to=/bytes/1000").body, std::string(1000, '\0'));
}

TEST_F(HttpTest, EveryKindOfFailureComesBackAsAnError) {
    for (const char* path : {"/missing", "/bytes/1001", "/slow", "/go", "/go?to=file:///etc/passwd",
                             "/go?to=http://example.com/"}) {
        EXPECT_FALSE(exchange(base + path).ok()) << path;
    }
    EXPECT_FALSE(exchange("http://127.0.0.1:1/").ok());
    EXPECT_FALSE(exchange(base + "/go?to=/echo", Form()).ok()) << "a form is never sent on";
}

TEST_F(HttpTest, FramesGoOnDuringARequestAndItsOwnerMayDie) {
    std::optional<HttpReply> reply;
    owner->startRoutine(ask(base + "/slow", {}, &reply));
    for (int frame = 0; frame < 5; ++frame) {
        runtime->frame(kStep);
    }
    owner->object().destroy();
    runtime->frame(kStep);
    runFrames(2);
    EXPECT_FALSE(reply);
}

TEST(HttpAddress, PlainHttpIsForThisMachineOnly) {
    for (const char* url :
         {"https://example.com/a", "http://127.0.0.1:80", "http://localhost/", "http://[::1]:9/"}) {
        EXPECT_TRUE(isAllowedAddress(url)) << url;
    }
    for (const char* url :
         {"http://example.com", "http://127.0.0.1.example.com", "http://127.0.0.1@example.com/",
          "ftp://127.0.0.1/", "file:///etc/passwd", "127.0.0.1", ""}) {
        EXPECT_FALSE(isAllowedAddress(url)) << url;
    }
}

}  // namespace
}  // namespace brakmoor
