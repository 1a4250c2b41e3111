// Draws what stands before its object, into the window or into a render target.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Component.h"

namespace brakmoor {

class Lighting;

enum class ClearMode { Color, Depth, Nothing };

/// One bit for each layer. In XML: "all", "0 8" or "all but 4 9".
struct LayerMask {
    std::uint32_t bits = ~0u;

    bool has(int layer) const { return (bits >> layer & 1u) != 0; }
    LayerMask without(int layer) const { return {bits & ~(1u << layer)}; }
};

bool parseValue(std::string_view text, LayerMask& mask);

struct Ray {
    Vec3 origin{0.f};
    Vec3 direction = kForward;

    bool hits(const Bounds& box) const;
};

/// An enabled camera draws every frame; a disabled one only when `render` is called. The fields are also
/// its XML attributes. Viewport points run from (0, 0) at the bottom left to (1, 1), with z in metres ahead.
class Camera : public Component, public Animatable {
public:
    /// The enabled camera of least depth that draws into the window; one tagged "MainCamera" comes first.
    static Camera* main();

    void render();
    /// Into `surface`, or the window when that is null, leaving smooth edges unresolved. Nothing is drawn in
    /// the `hidden` rectangles of pixels, which something opaque will cover.
    void renderInto(const RenderTarget* surface, std::span<const Rect> hidden = {});
    /// Has the driver compile the shaders of what the camera sees, as its first picture does, but draws
    /// nothing: for a scene that the interface hides for now.
    void compileAhead(const RenderTarget* surface);
    /// Renders into a picture of that size; with a clear background it is transparent where nothing is.
    /// Smooth edges take four samples to a pixel while the window's are smoothed, drawn into a corner of
    /// its stand-in; else four pictures, each of a quarter at twice the size. Not while a frame is drawn.
    Bitmap capture(Size2 size, bool smoothEdges = true);

    /// Width over height.
    float aspect() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    Vec3 worldToViewport(Vec3 point) const;
    Vec3 viewportToWorld(Vec3 point) const;
    Ray viewportRay(Vec2 point) const;
    bool paintsEveryPixel() const;
    /// Offers "fov".
    Setter animatedProperty(std::string_view name) override;

    /// Vertical, in degrees.
    float fieldOfView = 60.f;
    float nearClip = 0.25f;
    float farClip = 400.f;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5.f;
    /// Above 0, used in place of the shape of what it draws into.
    float fixedAspect = 0.f;
    ClearMode clear = ClearMode::Color;
    Color background = kBlack;
    LayerMask layers;
    /// Cameras of greater depth draw later.
    int depth = 0;
    bool overInterface = false;
    /// The part of the window or target it fills; in XML "x y width height".
    Rect viewport{Vec2(0.f), Vec2(1.f)};
    /// The part of the viewport that it clears and draws in, the picture keeping the viewport's shape: for
    /// one that fills only a strip of it. In XML "x y width height", as shares of the viewport.
    Rect scissor{Vec2(0.f), Vec2(1.f)};
    /// The span of the depth buffer that its pictures take, in XML "near far". A camera that clears nothing
    /// and draws over another within a span that lies nearer than all that the other drew shows in front of
    /// it, as if it had cleared the depth first.
    Vec2 depthRange{0.f, 1.f};
    /// Distances count this many times when a level of detail is chosen; more for a small picture.
    float detailBias = 1.f;
    /// Shows the plainer forms of models at the qualities that call for them: for the ride, whose frames are
    /// the dearest. Close looks at a bike, as in the garage, keep the full forms.
    bool plainModels = false;
    /// Light of its own in place of the scene's; a Lighting on the same object is taken by itself.
    Handle<Lighting> lighting;

    RenderTargetPtr target;
    /// Drawing into a target, also has what its scene expects compiled for its pictures, as the window's
    /// cameras do, once it has drawn its first: for a view of the world, such as a mirror, where sparks or
    /// smoke may show later.
    bool compilesExpected = false;
    /// Used in place of what the object and the fields above give.
    std::optional<Mat4> customView;
    std::optional<Mat4> customProjection;
    /// For a view matrix that mirrors.
    bool invertCulling = false;
    /// Raised after each picture it has drawn.
    Event<> rendered;

protected:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Pass {
        Mat4 eye;
        /// The picture is turned over.
        bool mirrored;
    };

    /// Finds what the camera sees and sets the shaders' globals for it; `announce` tells what is seen.
    Pass beginPass(const RenderTarget* surface, bool announce);
    void noteFirstPicture(const Pass& pass);
    void prepareSurface(const RenderTarget* surface, std::span<const Rect> hidden) const;

    DrawList drawList_;
    bool rendering_ = false;
    bool compiledAhead_ = false;
    bool compiledExpected_ = false;
};

}  // namespace brakmoor
