/*
 * Hands each request to the shared HTTP client and resumes the waiting routine once the exchange
 * has its reply.
 */
#include "platform/net/Http.h"

#include "platform/Process.h"
#include "platform/net/CurlClient.h"

namespace brakmoor {

HttpClient& http() {
    HttpClient* provided = findService<HttpClient>();
    return provided ? *provided : provide<HttpClient>(std::make_shared<CurlClient>());
}

void finishRequests() {
    // Looks the client up without creating one just to find that nothing is under way.
    if (HttpClient* client = findService<HttpClient>()) client->finishAll();
}

HttpCall::HttpCall(std::string url, std::optional<Form> form) : exchange_(std::make_shared<HttpExchange>()) {
    exchange_->url = std::move(url);
    exchange_->form = std::move(form);
    http().send(exchange_);
}

void HttpCall::await_suspend(std::coroutine_handle<Routine::promise_type> routine) {
    // The condition holds a plain pointer, so the wait itself does not keep the exchange alive.
    until([exchange = exchange_.get()] { return exchange->reply.has_value(); }).await_suspend(routine);
}

}  // namespace brakmoor
