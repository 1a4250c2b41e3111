// Draws a mesh at its object. Models make these for their parts; in XML, <Quad> is a flat square one.
#pragma once

#include "platform/render/Renderer.h"

namespace brakmoor {

class MeshRenderer : public Renderer {
public:
    void setMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }
    const MeshPtr& mesh() const { return mesh_; }

protected:
    Bounds localBounds() const override { return mesh_ ? mesh_->bounds() : Bounds(); }
    const Mesh& meshSeenFrom(const Mat4&) override { return *mesh_; }

private:
    MeshPtr mesh_;
};

/// A unit square about its object that faces -z, so a camera that looks along +z sees its picture upright.
/// XML: material, and color or texture to give it a material of its own.
class Quad : public MeshRenderer {
public:
    Quad();

protected:
    void bind(Bindings& scene) override;
};

}  // namespace brakmoor
