// A stand-in for the advertising service: it always has an ad, which is one of the maker's own.
#pragma once

#include <array>

#include "platform/scene/Object.h"
#include "platform/services/AdService.h"

namespace brakmoor {

class LocalAdService final : public AdService {
public:
    std::string shortName() const override { return "house"; }
    bool isSetUp() const override { return setUp_; }
    void loadPlugins(AdFormat format, const std::string& adUnit) override;
    void request(const AdRequest& request) override;
    bool isReady(AdFormat format, const std::string&) const override {
        return loaded_[static_cast<int>(format)];
    }
    void show(AdFormat format, const std::string& adUnit) override;
    void destroyBanner(const std::string& adUnit) override;

    /// Tests switch this off to have every request fail.
    bool hasAds = true;

private:
    Object& present(AdFormat format, const std::string& adUnit);

    bool setUp_ = false;
    /// By AdFormat.
    std::array<bool, 3> loaded_{};
    Handle<Object> banner_;
    /// A banner taken away while it loads must not appear afterwards, over the controls.
    bool bannerWanted_ = false;
};

}  // namespace brakmoor
