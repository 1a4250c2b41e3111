// Paints, once for a scene, the shadows and the pools of lamp light that the scenery throws on the ground.
#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace brakmoor {

class RenderTarget;

/// The result is the global "_GroundMap", a strip along the road that repeats; the ground is lit by it, and
/// so is whatever drives over it. It covers the meshes at and below this object: those with the material
/// "scenery" or "facade" cast shadows, and those with "pool" shine.
class GroundLight : public Component {
public:
    /// Metres along z after which the scenery repeats. Set it before the first frame.
    float length = 100.f;

protected:
    void bind(Bindings& scene) override;
    void start() override;
    /// The map lights the ground only while its scenery is switched on; the showroom below the home screen's
    /// road is lit without it.
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    /// Turns the world's x and z into the map's coordinates.
    Vec3 scale() const;

    std::shared_ptr<RenderTarget> map_;
};

}  // namespace brakmoor
