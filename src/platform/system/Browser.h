// Opening a web or app-store address outside the game.
#pragma once

#include <string>
#include <vector>

namespace brakmoor {

class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const std::string& url) = 0;
};

class SystemBrowser final : public Browser {
public:
    void open(const std::string& url) override;
};

/// Only notes the addresses. This is the Browser unless another was provided, so no test opens a window.
class RecordingBrowser final : public Browser {
public:
    void open(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};

/// Addresses may come from a server, so all but http, https and market ones are refused (false).
bool openUrl(const std::string& url);

}  // namespace brakmoor
