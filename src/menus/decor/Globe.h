// A turning globe whose markers fade in as their places come round to the viewer.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

class Image;

struct WorldPointData {
    /// Turns with the globe, and faces away from its axis.
    Handle<Object> place;
    Handle<Image> image;
    bool isVisible = false;
    bool isAnimating = false;

    void bind(Bindings& scene);
};

class Globe : public Component {
protected:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void update() override;

private:
    Routine fade(WorldPointData& point, bool visible);

    std::vector<WorldPointData> points;
};

}  // namespace brakmoor
