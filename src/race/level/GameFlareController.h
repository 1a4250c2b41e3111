// Flare sprites that stand just in front of a set of lamps and face the camera.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace brakmoor {

class Renderer;

/// In XML: <flare container="path"/>.
struct GameStopFlare {
    void bind(Bindings& scene);

    Handle<Object> container;
    Handle<Object> flare;
    Handle<Renderer> renderer;
};

class GameFlareController : public Component {
public:
    /// Makes one hidden flare for each anchor.
    void prepare();
    void toggle(bool isOn);

    std::vector<GameStopFlare> flares;
    /// The name of the flare's template.
    std::string flarePrefab = "Effects/flare";

protected:
    void bind(Bindings& scene) override;
    void lateUpdate() override;

private:
    bool _isOn = false;
};

}  // namespace brakmoor
