// The game's servers in miniature, on loopback and inside the process; docs/protocol.md describes the wire.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "platform/base/Assets.h"

namespace httplib {
class Server;
}

namespace brakmoor {

class ServerStore;

/// Answers on one thread of its own, so its routes need no locks and must not touch the Runtime.
class LocalServer {
public:
    /// Keeps its records in server.db in that folder. Throws std::runtime_error when it cannot start.
    LocalServer(const std::string& folder, Assets assets);
    ~LocalServer();

    /// Such as "http://127.0.0.1:40123".
    const std::string& address() const { return address_; }

private:
    Assets assets_;
    std::unique_ptr<ServerStore> store_;
    std::unique_ptr<httplib::Server> http_;
    std::string address_;
    std::thread thread_;
};

}  // namespace brakmoor
