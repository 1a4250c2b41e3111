// The rider on a bike.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

class RiderController : public Component {
public:
    void HideRider(bool) {}
    void ToggleRenderers() {}
};

}  // namespace brakmoor
