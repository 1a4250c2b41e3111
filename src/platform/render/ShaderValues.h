// Sets shader globals from a scene whenever it is enabled: <ShaderValues _Zenith="#2a66c8"/>.
#pragma once

#include "platform/graphics/Properties.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {

class ShaderValues : public Component {
protected:
    void bind(Bindings& scene) override { values_.read(scene.node()); }
    void onEnable() override { shaderGlobals().take(values_); }

private:
    Properties values_;
};

}  // namespace brakmoor
