// The stand-in banner's line: a tip about the game, the next one each time a banner shows and again every few
// seconds while it stays.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace brakmoor {

class Text;

/// Where the tips have got to in this run of the app.
struct BannerTipTurn {
    int next = 0;
};

class BannerTips : public Component {
protected:
    void bind(Bindings& scene) override;
    void start() override;
    void update() override;

private:
    void showNext();

    std::vector<std::string> terms_;
    /// Seconds of real time.
    float interval_ = 0.f;
    float shownFor_ = 0.f;
    Handle<Text> label_;
};

}  // namespace brakmoor
