// The real HTTP client: libcurl's multi interface, polled at the start of every frame.
#pragma once

#include <list>

#include "platform/base/Event.h"
#include "platform/net/Http.h"

namespace brakmoor {

struct HttpLimits {
    long connectMilliseconds = 8'000;
    // Counted afresh for each redirect, since every hop is a new transfer.
    long totalMilliseconds = 20'000;
    // 16 MiB, or 16,777,216 bytes; a reply of exactly this size still passes.
    std::size_t largestReply = 16u << 20;
    int mostRedirects = 5;
};

class CurlClient final : public HttpClient {
public:
    explicit CurlClient(HttpLimits limits = {});
    ~CurlClient() override;

    void send(const std::shared_ptr<HttpExchange>& exchange) override;
    void finishAll() override;

private:
    struct Transfer;

    void begin(const std::shared_ptr<HttpExchange>& exchange, const std::string& url, int redirects);
    void poll();
    void conclude(Transfer& transfer, int result);

    HttpLimits limits_;
    void* multi_ = nullptr;
    // A list, because libcurl keeps pointers to the transfers and adding or removing others must
    // not move them.
    std::list<Transfer> transfers_;
    Subscription polling_;
};

}  // namespace brakmoor
