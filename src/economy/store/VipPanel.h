// The store's page about VIP levels: the points, the five thresholds, and how far the player has come.
#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace brakmoor {

class Image;
class Text;

/// The bonus in percent, by VIP level.
inline constexpr std::array vipGains{0, 5, 10, 20, 30, 40};

class VipPanel {
public:
    void bind(Bindings& scene);
    void show() const;

private:
    Handle<Text> vipPoint;
    Handle<Image> vipBarFg;
    std::vector<Handle<Image>> vipLevels;
};

}  // namespace brakmoor
