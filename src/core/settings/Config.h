// The addresses and service ids in assets/config.json.
#pragma once

#include <map>
#include <string>

namespace brakmoor {

inline constexpr const char* kGameVersion = "1.4.11";

struct Config {
    using Names = std::map<std::string, std::string>;

    std::string packageId;
    /// Base addresses without a closing slash. The app points an empty one at the built-in local server.
    std::string gameServer;
    std::string configServer;
    std::string analyticsServer;
    /// By the name of the AdFormat.
    Names adUnits;
    /// The game service's ids, by the names the code knows them by.
    Names achievements;
    Names leaderboards;
    /// Pages outside the game.
    Names links;

    void fields(auto& field) {
        field("packageId", packageId);
        field("gameServer", gameServer);
        field("configServer", configServer);
        field("analyticsServer", analyticsServer);
        field("adUnits", adUnits);
        field("achievements", achievements);
        field("leaderboards", leaderboards);
        field("links", links);
    }
};

Config& config();

}  // namespace brakmoor
