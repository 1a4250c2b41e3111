// The root of a layer of the interface. It covers the screen and is 720 units high; world positions below it
// are units from the screen's lower left corner.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

inline constexpr float kInterfaceHeight = 720.f;

/// Pixels to the unit. A window narrower than 4:3 gets more units of height, not fewer of width.
float interfaceScale();
/// The screen in units.
Vec2 interfaceSize();

class Canvas : public Component {
public:
    /// Higher ones are drawn later and get the pointer first.
    int sortOrder() const { return sortOrder_; }

protected:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void onDisable() override;

private:
    int sortOrder_ = 0;
};

}  // namespace brakmoor
