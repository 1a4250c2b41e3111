// A real HTTP server on loopback. Add handlers to `routes`, then call `start`.
#pragma once

#include <thread>

#include <httplib.h>

namespace brakmoor {

class TestServer {
public:
    ~TestServer() {
        routes.stop();
        if (thread_.joinable()) thread_.join();
    }

    /// Returns the base address.
    std::string start() {
        routes.set_keep_alive_max_count(1);
        const int port = routes.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { routes.listen_after_bind(); });
        while (!routes.is_running()) {
            std::this_thread::yield();
        }
        return "http://127.0.0.1:" + std::to_string(port);
    }

    httplib::Server routes;

private:
    std::thread thread_;
};

}  // namespace brakmoor
