// A live reflection for a flat surface, such as the wet road. Its object's up axis is the plane's normal.
#pragma once

#include <map>
#include <optional>

#include "platform/render/Camera.h"

namespace brakmoor {

class Renderer;

/// Hands the picture to the materials of its object's renderer as "_MirrorReflection".
class MirrorReflection : public Component {
public:
    /// Mirrors space in the plane (a, b, c, d): the points where ax + by + cz + d = 0.
    static Mat4 CalculateReflectionMatrix(Vec4 plane);
    /// Bends the near plane of a projection onto a plane given in the camera's space.
    static Mat4 CalculateObliqueMatrix(Mat4 projection, Vec4 clipPlane);

    bool m_DisablePixelLights = true;
    int m_TextureSize = 256;
    float m_ClipPlaneOffset = 0.07f;
    /// Whose view is reflected; when empty, the first camera that draws the surface.
    Handle<Camera> cam;
    /// Layer 4 is always left out.
    LayerMask m_ReflectLayers;
    /// The small picture makes do with coarse models and a short sight, in metres.
    float detailBias = 1.f;
    float sight = INFINITY;
    /// Below this quality the surface's shaders do without the picture.
    int lowestQuality = 0;

    /// The last picture drawn; it shows from the next frame on. Empty before the first.
    RenderTargetPtr picture() const;

protected:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void onDisable() override;

private:
    void reflect(Camera& drawing);
    Camera& CreateMirrorObjects(const Camera& viewer);
    static void UpdateCameraModes(const Camera& source, Camera& destination);
    Vec4 CameraSpacePlane(const Camera& camera, Vec3 position, Vec3 normal, float sideSign) const;
    void renderMirrored(const Camera& viewer, Camera& mirror, const RenderTargetPtr& into) const;
    static void handOver(const Renderer& surface, const RenderTargetPtr& picture);

    std::map<const Camera*, Handle<Camera>> m_ReflectionCameras;
    std::optional<PicturePair> pictures_;
};

}  // namespace brakmoor
