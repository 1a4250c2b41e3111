// Form posts and downloads that never hold up a frame:
//
//     const HttpReply reply = co_await postForm(url, form);
//
// The request is given up when the routine that awaits it ends.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/net/Form.h"
#include "platform/scene/Routine.h"

namespace brakmoor {

struct HttpReply {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Empty exactly when the server answered with a 2xx status.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// One request and, in time, its reply.
struct HttpExchange {
    std::string url;
    /// A download when there is none.
    std::optional<Form> form;
    std::optional<HttpReply> reply;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Fills in the reply, now or at the start of a later frame. A client that holds the exchange weakly can
    /// tell when nobody waits any more.
    virtual void send(const std::shared_ptr<HttpExchange>& exchange) = 0;
    virtual void finishAll() {}
};

/// The client that was provided, or else the real one.
HttpClient& http();
/// Blocks until every request has its reply, so that scripts and tests do not race the network.
void finishRequests();

/// A request under way, to be awaited in a Routine.
class [[nodiscard]] HttpCall {
public:
    HttpCall(std::string url, std::optional<Form> form);

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> routine);
    HttpReply await_resume() { return *exchange_->reply; }

private:
    std::shared_ptr<HttpExchange> exchange_;
};

inline HttpCall postForm(const std::string& url, const Form& form) {
    return HttpCall(url, form);
}
inline HttpCall download(const std::string& url) {
    return HttpCall(url, std::nullopt);
}

/// True for https, and for plain http to this machine; requests to anything else fail.
bool isAllowedAddress(const std::string& url);

}  // namespace brakmoor
