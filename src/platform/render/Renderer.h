// The base of everything that cameras draw. Disable the component to hide it.
#pragma once

#include <vector>

#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/scene/Component.h"

namespace brakmoor {

class Camera;

/// One level of detail: shown while the camera is at least `from` and less than `to` metres from the anchor.
struct DetailRange {
    /// The renderer's own object or one above it; null shows it at any distance.
    const Object* anchor = nullptr;
    float from = 0.f;
    float to = INFINITY;

    /// Both biases multiply the distance. That of the quality level spares limits of a few metres, which tell
    /// a view from inside a model from one outside it.
    bool contains(Vec3 eye, float cameraBias, float qualityBias) const;
};

class Renderer : public Component {
public:
    /// One material for each section of the mesh.
    int materialCount() const { return static_cast<int>(materials_.size()); }
    /// Changing it changes every object that uses it.
    const MaterialPtr& sharedMaterial(int index = 0) const { return materials_.at(index); }
    /// This renderer's own; the first call replaces a shared material with a copy, "NAME (Instance)".
    Material& material(int index = 0);
    void setMaterial(MaterialPtr material, int index = 0);

    /// In the world; empty when there is nothing to draw.
    Bounds bounds() const;
    /// The share of a camera's far plane beyond which nothing of it shows, whatever its materials; 0 when
    /// something may show as far as the far plane.
    float vanishes() const;
    /// A camera drew it in this frame or the last.
    bool isVisible() const;

    /// Raised each time a camera is about to draw it; a handler may render other cameras.
    Event<Camera&> willBeDrawn;
    DetailRange detailRange;
    /// For a mesh that its shader moves out of its bounds, such as the sky or an overlay on the lens.
    bool neverCulled = false;

protected:
    void onEnable() override;
    void onDisable() override;

    virtual Bounds localBounds() const = 0;
    /// `plain`: the camera asks for the plainer forms of models that have them.
    virtual const Mesh& meshSeenFrom(const Mat4& eye, bool plain) = 0;
    virtual Mat4 placement() const { return object().worldMatrix(); }

private:
    friend class DrawList;

    void announce(Camera& camera);

    std::vector<MaterialPtr> materials_;
    std::size_t stageIndex_ = 0;
    std::uint64_t visibleUntil_ = 0;
};

}  // namespace brakmoor
