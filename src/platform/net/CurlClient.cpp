/*
 * Runs HTTP requests on one libcurl multi handle. A request becomes a transfer in begin, moves
 * forward whenever poll runs, and ends in conclude, which writes the reply into the exchange.
 * Transfers hold their exchange weakly, so one that nobody waits for is dropped at the next poll.
 * A redirect goes through begin again as a new transfer and so meets the same address check as the
 * first request.
 */
#include "platform/net/CurlClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/Runtime.h"

namespace brakmoor {
namespace {

constexpr int kLongestIdleWaitMilliseconds = 50;

/// As libcurl reads it, so that the check and the request cannot disagree. Empty for a malformed address.
std::string addressPart(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) {
        return {};
    }
    const std::unique_ptr<char, void (*)(void*)> owned(text, curl_free);
    return text;
}

bool isLoopback(const std::string& url) {
    const std::string host = addressPart(url, CURLUPART_HOST);
    in_addr address{};
    // The whole 127 block counts: in host byte order only the top byte is compared. A malformed
    // address has an empty host, which matches nothing here or below.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace

bool isAllowedAddress(const std::string& url) {
    const std::string scheme = addressPart(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && isLoopback(url));
}

struct CurlClient::Transfer {
    Transfer() = default;
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // libcurl wants the easy handle taken off the multi handle before its cleanup, and the
        // header list, which it does not copy, kept until then.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which
        // conclude reports as too large. With a limit of 10 and 8 received, 2 more fit and 3 do
        // not.
        if (transfer.received.size() + count > transfer.largestReply) return 0;
        transfer.received.append(bytes, count);
        return count;
    }

    CURLM* multi = nullptr;
    CURL* easy = curl_easy_init();
    /// An empty "Expect" spares large forms a round trip.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    std::weak_ptr<HttpExchange> exchange;
    std::string received;
    std::size_t largestReply = 0;
    int redirects = 0;
    bool over = false;
};

CurlClient::CurlClient(HttpLimits limits) : limits_(limits) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    polling_ = state<FrameEvents>().answersDue.subscribe([this] { poll(); });
}

CurlClient::~CurlClient() {
    // The transfers' destructors use the multi handle, so they have to go first.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlClient::send(const std::shared_ptr<HttpExchange>& exchange) {
    begin(exchange, exchange->url, 0);
}

void CurlClient::begin(const std::shared_ptr<HttpExchange>& exchange, const std::string& url, int redirects) {
    if (!isAllowedAddress(url)) {
        exchange->reply = {.error = "The address is neither https nor on this machine"};
        return;
    }
    Transfer& transfer = transfers_.emplace_back();
    transfer.multi = multi_;
    transfer.exchange = exchange;
    transfer.largestReply = limits_.largestReply;
    transfer.redirects = redirects;

    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectMilliseconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits_.totalMilliseconds);
    // A proxy named in the environment would carry plain text off the machine.
    if (isLoopback(url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // Copied by libcurl, since the encoded text is a temporary that is gone after this statement.
    // Without a form the request stays a GET.
    if (exchange->form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, exchange->form->encoded().c_str());
    curl_multi_add_handle(multi_, easy);
}

void CurlClient::poll() {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        conclude(*transfer, message->data.result);
    }
    // Only after the loop, because destroying a transfer frees the handle that its message refers
    // to. Transfers with an expired exchange are cut off midway.
    transfers_.remove_if(
        [](const Transfer& transfer) { return transfer.over || transfer.exchange.expired(); });
}

void CurlClient::conclude(Transfer& transfer, int result) {
    // Set before any return, so that poll removes this transfer on every path, also when a
    // redirect has started a new one.
    transfer.over = true;
    const std::shared_ptr<HttpExchange> exchange = transfer.exchange.lock();
    if (!exchange) return;
    if (result != CURLE_OK) {
        exchange->reply = {.error = result == CURLE_WRITE_ERROR
                                        ? "The reply is too large"
                                        : curl_easy_strerror(static_cast<CURLcode>(result))};
        return;
    }

    // Followed by hand so that every hop is checked. A form may hold a password and is never sent on.
    const char* next = nullptr;
    curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &next);
    // With a limit of 5, transfers numbered 0 to 4 may go on, which makes six requests at most; a
    // further redirect ends as an error with its 3xx status.
    if (next && !exchange->form && transfer.redirects < limits_.mostRedirects) {
        return begin(exchange, next, transfer.redirects + 1);
    }

    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    exchange->reply = {static_cast<int>(status), std::move(transfer.received),
                       status / 100 == 2 ? "" : fmt::format("HTTP status {}", status)};
}

void CurlClient::finishAll() {
    // Polls before it waits, so finished transfers cost no wait. The wait ends early on network
    // activity, and the next poll also starts redirected requests.
    for (poll(); !transfers_.empty(); poll()) {
        curl_multi_poll(multi_, nullptr, 0, kLongestIdleWaitMilliseconds, nullptr);
    }
}

}  // namespace brakmoor
