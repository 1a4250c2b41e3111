/*
 * Draws the scene a second time, mirrored in the surface's plane, whenever the chosen camera is
 * about to draw that surface. A hidden camera for each viewer copies the viewer's settings, gets a
 * mirrored view and a bent near plane, and renders into a pair of pictures; the result goes to the
 * surface's materials. Disabling drops the pictures and the hidden cameras.
 */
#include "race/level/MirrorReflection.h"

#include <utility>

#include <glm/matrix.hpp>

#include "platform/Process.h"
#include "platform/render/Frame.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {
namespace {

constexpr int kUnreflectedLayer = 4;
constexpr std::string_view kReflectionProperty = "_MirrorReflection";

/// Shared by all surfaces, so that they never render each other without end.
struct ReflectionGuard {
    bool s_InsideRendering = false;
};

bool showsReflection(const Renderer& surface) {
    for (int index = 0; index < surface.materialCount(); ++index) {
        if (surface.sharedMaterial(index)->hasProperty(kReflectionProperty)) return true;
    }
    return false;
}

}  // namespace

// Each point moves by twice its distance along the normal, which must have unit length. For the
// plane (0, 1, 0, -2), a point at height 5 lies 3 above it and lands at 5 - 6 = -1.
Mat4 MirrorReflection::CalculateReflectionMatrix(Vec4 plane) {
    return Mat4(1.f) - 2.f * glm::outerProduct(Vec4(Vec3(plane), 0.f), plane);
}

// Only the third row changes, so points keep their place on the screen and just their depth
// differs. On the clip plane depth becomes -w, the near limit; the scale is chosen so that the far
// corner opposite still gets depth 1.
Mat4 MirrorReflection::CalculateObliqueMatrix(Mat4 projection, Vec4 clipPlane) {
    const Vec4 farCorner = glm::inverse(projection) * Vec4(glm::sign(Vec2(clipPlane)), 1.f, 1.f);
    const Vec4 scaled = clipPlane * (2.f / glm::dot(clipPlane, farCorner));
    for (int column = 0; column < 4; ++column) {
        projection[column][2] = scaled[column] - projection[column][3];
    }
    return projection;
}

void MirrorReflection::bind(Bindings& scene) {
    scene.value("disablePixelLights", m_DisablePixelLights);
    scene.value("textureSize", m_TextureSize);
    scene.value("clipPlaneOffset", m_ClipPlaneOffset);
    scene.value("reflectLayers", m_ReflectLayers);
    scene.value("detailBias", detailBias);
    scene.value("sight", sight);
    scene.value("lowestQuality", lowestQuality);
    scene.optionalReference("cam", cam);
}

void MirrorReflection::onEnable() {
    if (Renderer* surface = object().get<Renderer>())
        listen(surface->willBeDrawn, &MirrorReflection::reflect);
}

void MirrorReflection::onDisable() {
    pictures_.reset();
    for (const auto& [viewer, mirror] : std::exchange(m_ReflectionCameras, {})) {
        if (mirror) mirror->object().destroy();
    }
}

void MirrorReflection::reflect(Camera& drawing) {
    const Renderer& surface = *object().get<Renderer>();
    bool& inside = state<ReflectionGuard>().s_InsideRendering;
    // Rendering the mirror can draw reflecting surfaces, which calls this method again; the guard
    // stops it there.
    if (inside || graphicsSettings().shaderQuality() < lowestQuality || !showsReflection(surface)) return;
    if (!cam) cam = drawing;
    if (cam != &drawing) return;

    inside = true;
    Camera& mirror = CreateMirrorObjects(*cam);
    int& pixelLights = graphicsSettings().pixelLightCount;
    const int pixelLightsBefore = std::exchange(pixelLights, m_DisablePixelLights ? 0 : pixelLights);
    // Must run before each rendering: `renderMirrored` shortens the far clip, and this restores
    // the viewer's value first.
    UpdateCameraModes(*cam, mirror);
    handOver(surface,
             pictures_->drawNext([&](const RenderTargetPtr& into) { renderMirrored(*cam, mirror, into); }));
    pixelLights = pixelLightsBefore;
    inside = false;
}

Camera& MirrorReflection::CreateMirrorObjects(const Camera& viewer) {
    const bool smoothEdges = graphicsSettings().smoothEdges();
    // A changed texture size or edge smoothing calls for new pictures, while the hidden cameras
    // are kept.
    if (!pictures_ || pictures_->size().x != m_TextureSize || pictures_->smoothEdges() != smoothEdges) {
        pictures_.emplace(Size2(m_TextureSize), smoothEdges);
    }
    Handle<Camera>& mirror = m_ReflectionCameras[&viewer];
    if (!mirror) {
        auto camera = std::make_unique<Camera>();
        mirror = *camera;
        Object::create("Mirror Refl Camera for " + viewer.object().name).attach(std::move(camera));
        mirror->setEnabled(false);
        mirror->compilesExpected = true;
    }
    return *mirror;
}

void MirrorReflection::UpdateCameraModes(const Camera& source, Camera& destination) {
    destination.clear = source.clear;
    destination.background = source.background;
    destination.farClip = source.farClip;
    destination.nearClip = source.nearClip;
    destination.orthographic = source.orthographic;
    destination.fieldOfView = source.fieldOfView;
    // The picture is square, so the viewer's own proportions are handed on; otherwise the
    // reflection would be stretched.
    destination.fixedAspect = source.aspect();
    destination.orthographicSize = source.orthographicSize;
}

Vec4 MirrorReflection::CameraSpacePlane(const Camera& camera, Vec3 position, Vec3 normal,
                                        float sideSign) const {
    const Mat4 view = camera.viewMatrix();
    const Vec3 point = transformPoint(view, position + normal * m_ClipPlaneOffset);
    const Vec3 facing = directionOf(transformVector(view, normal)) * sideSign;
    // The last term makes the plane pass through `point`: there, the dot product with `facing` and
    // this term cancel out.
    return {facing, -glm::dot(point, facing)};
}

void MirrorReflection::renderMirrored(const Camera& viewer, Camera& mirror,
                                      const RenderTargetPtr& into) const {
    const Vec3 position = object().position();
    const Vec3 normal = object().up();
    // The offset lifts the plane along the normal: a level road at height 0 with 0.07 mirrors at y
    // = 0.07, the same plane that `CameraSpacePlane` clips at.
    const Vec4 plane(normal, -glm::dot(normal, position) - m_ClipPlaneOffset);
    // The view is set first, since the clip plane in the next statement is worked out from the
    // mirror's view matrix.
    mirror.customView = viewer.viewMatrix() * CalculateReflectionMatrix(plane);
    mirror.customProjection =
        CalculateObliqueMatrix(viewer.projectionMatrix(), CameraSpacePlane(mirror, position, normal, 1.f));
    mirror.layers = m_ReflectLayers.without(kUnreflectedLayer);
    mirror.detailBias = detailBias;
    mirror.farClip = std::min(mirror.farClip, sight);
    mirror.target = into;
    // Mirroring turns the winding of triangles round, so without this the front faces would be
    // culled and the back ones drawn.
    mirror.invertCulling = true;
    mirror.render();
}

void MirrorReflection::handOver(const Renderer& surface, const RenderTargetPtr& picture) {
    for (int index = 0; index < surface.materialCount(); ++index) {
        // The shared material is written, so other surfaces that use it get this picture too.
        Material& material = *surface.sharedMaterial(index);
        if (material.hasProperty(kReflectionProperty)) material.set(kReflectionProperty, picture->texture());
    }
}

RenderTargetPtr MirrorReflection::picture() const {
    return pictures_ ? pictures_->latest() : nullptr;
}

}  // namespace brakmoor
