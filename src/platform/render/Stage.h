// All that takes part in drawing right now. Components enter when they are enabled and leave when disabled.
#pragma once

#include <vector>

#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"

namespace brakmoor {

class Camera;
class Lighting;
class Renderer;
class SpotLight;

class Stage {
public:
    struct Tally {
        int drawCalls = 0;
        int triangles = 0;
    };

    /// Sorted by depth; equal ones in the order they came.
    const std::vector<Camera*>& camerasInOrder();
    /// The same, copied for a frame to draw: drawing one camera may bring in another or switch one off, as a
    /// wet road's first reflection does. Those switched off meanwhile are no longer running.
    const std::vector<Camera*>& camerasToDraw();

    /// Notes a material that may be drawn later, so that its shader is compiled before it is first seen.
    void expect(const Material& material);
    /// Hands the shader warmer the state of each expected material on the surface that is bound.
    void noteExpected() const;
    /// The same for a camera that draws into a target, and for the materials that this scene expected
    /// before the window drew them too, wound as that camera winds its models.
    void noteSceneExpected(bool mirrored) const;
    /// Draws nothing visible with each expected material, once the shader warmer has drawn them; drivers
    /// compile only on the first real draw call.
    void warmUp();

    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<Lighting*> lightings;
    std::vector<SpotLight*> spotLights;
    /// What the cameras drew since the last frame began.
    Tally drawn;
    /// The interface hid the whole scene in the last frame drawn.
    bool sceneHidden = false;

private:
    std::vector<Camera*> drawing_;
    std::vector<Material> expected_;
    /// Those that the window has drawn, of the scene loaded as `warmedScene_`.
    std::vector<Material> warmed_;
    int warmedScene_ = -1;
    Mesh speck_;
};

Stage& stage();

}  // namespace brakmoor
